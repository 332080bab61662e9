// A project opened and saved through the editor's own commands (Open project
// and Save as of the shown editor, the file dialog answered with a temporary
// file), each on its own: reading the 256 lines into every page and field,
// and gathering them into a new file that replaces the old one.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>

#include "bench/editor_session.h"

namespace {

struct OpenEditor {
  editorbench::SettingsFolder settings;
  QTemporaryDir files;
  editorbench::EditorSession editor;
  QString path = files.filePath(QStringLiteral("bench.solva"));

  bool Start() { return settings.IsValid() && files.isValid() && editor.Frame() && editor.ProcessEventsUntilShown(); }
  // Every key entry different, so every key button gets a label of its own.
  void FillImage() {
    auto& image = editor.View()->m_image;
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<BYTE>(i * 7 + 3);
  }
  void Save() {
    editor.prompt.fileAnswers.push_back(path);
    editor.View()->OnSaveProject();
  }
  void Open() {
    editor.prompt.fileAnswers.push_back(path);
    editor.View()->OnOpenProject();
  }
  // Nothing went wrong: no message box, every file dialog answered.
  bool Succeeded() const { return editor.prompt.boxes.empty() && editor.prompt.fileAnswers.empty(); }
};

void ProjectOpen(benchmark::State& state) {
  OpenEditor session;
  if (!session.Start()) {
    state.SkipWithError("the editor did not start");
    return;
  }
  session.FillImage();
  session.Save();
  for (auto _ : state) {
    session.Open();
    state.PauseTiming();
    // The relabelled buttons are painted here, not in the open.
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  if (!session.Succeeded()) state.SkipWithError("the project was not opened");
}
BENCHMARK(ProjectOpen)->Unit(benchmark::kMillisecond);

void ProjectSave(benchmark::State& state) {
  OpenEditor session;
  if (!session.Start()) {
    state.SkipWithError("the editor did not start");
    return;
  }
  session.FillImage();
  for (auto _ : state) session.Save();
  if (!session.Succeeded()) state.SkipWithError("the project was not saved");
}
BENCHMARK(ProjectSave)->Unit(benchmark::kMillisecond);

}  // namespace
