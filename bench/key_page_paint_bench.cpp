// One key layer page repainted: the Default page of the shown editor, with
// its 384 key buttons, painted again at once (QWidget::repaint). The counters
// tell how many key buttons the last repaint reached: those in the page's
// visible part.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <memory>

#include "bench/editor_session.h"
#include "solva_editor/pages/tab_default.h"

namespace {

void KeyPageRepaint(benchmark::State& state) {
  editorbench::SettingsFolder settings;
  auto editor = std::make_unique<editorbench::EditorSession>();
  if (!settings.IsValid() || !editor->Frame()) {
    state.SkipWithError("the editor did not start");
    return;
  }
  CTabDefault* page = editor->View()->m_pTabDefault;
  if (!editor->ProcessEventsUntilShown()) state.SkipWithError("the editor was never painted");

  QWidget* pageWidget = page->GetWidget();
  editorbench::PaintCounter keyPaints;
  for (CCustomButton& key : page->m_keys) keyPaints.Watch(key.GetWidget());
  for (auto _ : state) {
    state.PauseTiming();
    keyPaints.Reset();
    state.ResumeTiming();
    pageWidget->repaint();
  }
  const int painted = static_cast<int>(keyPaints.painted.size());
  if (painted == 0) state.SkipWithError("the repaint reached no key button");
  state.counters["keys_painted"] = painted;
  state.counters["keys"] = static_cast<double>(page->m_keys.size());
}
BENCHMARK(KeyPageRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
