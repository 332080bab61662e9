// solva_editor: the windowed editor of the Solvane chip's configuration.
#include "solva_editor/app/solva_editor_app.h"

CSOLVAEditorApp theApp;

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
