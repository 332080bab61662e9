// solva_editor: the windowed editor of the Solvane chip's configuration.
#include "platform/file/file_size_signal.h"
#include "solva_editor/app/solva_editor_app.h"

CSOLVAEditorApp theApp;

int main(int argc, char** argv) {
  // A save past the file-size limit fails with its box instead of ending
  // the editor with every unsaved edit.
  files::ignoreFileSizeSignal();
  return AfxWinMain(argc, argv);
}
