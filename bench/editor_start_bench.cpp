// The start to the first shown main window: the editor with its nine pages
// and 1152 key buttons, beside a plain window of 384 push buttons built the
// same way in the same run. Each iteration builds the window, shows it and
// handles events until its first paint; closing it is not timed.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGridLayout>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "bench/editor_session.h"
#include "solva_editor/pages/tab_default.h"
#include "solva_editor/pages/tab_fn1.h"
#include "solva_editor/pages/tab_fn2.h"

namespace {

constexpr int kPlainColumns = 16;
constexpr int kPlainRows = 24;

// The process's peak resident size in MB (VmHWM), 0 when unknown.
double PeakResidentMegabytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  // The file reports no size: read it whole rather than to its end.
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
  return 0;
}

void PlainWindowStart(benchmark::State& state) {
  editorbench::PaintCounter paints;
  for (auto _ : state) {
    auto window = std::make_unique<QWidget>();
    auto* grid = new QGridLayout(window.get());
    for (int row = 0; row < kPlainRows; ++row)
      for (int column = 0; column < kPlainColumns; ++column)
        grid->addWidget(new QPushButton(QStringLiteral("Key %1").arg(row * kPlainColumns + column)), row, column);
    paints.Reset();
    paints.Watch(window.get());
    window->show();
    if (!editorbench::ProcessEventsUntilPainted(paints)) state.SkipWithError("the plain window was never painted");

    state.PauseTiming();
    window.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(PlainWindowStart)->Unit(benchmark::kMillisecond);

void EditorStart(benchmark::State& state) {
  editorbench::SettingsFolder settings;
  if (!settings.IsValid()) state.SkipWithError("no settings folder");
  int keyButtons = 0;
  for (auto _ : state) {
    auto editor = std::make_unique<editorbench::EditorSession>();
    CMainFrame* frame = editor->Frame();
    if (!frame) {
      state.SkipWithError("the editor did not start");
      break;
    }
    if (!editor->ProcessEventsUntilShown()) state.SkipWithError("the editor was never painted");

    state.PauseTiming();
    CSOLVAEditorView* view = editor->View();
    keyButtons = static_cast<int>(view->m_pTabDefault->m_keys.size() + view->m_pTabFn1->m_keys.size() +
                                  view->m_pTabFn2->m_keys.size());
    editor.reset();
    state.ResumeTiming();
  }
  state.counters["key_buttons"] = keyButtons;
  state.counters["peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK(EditorStart)->Unit(benchmark::kMillisecond);

}  // namespace
