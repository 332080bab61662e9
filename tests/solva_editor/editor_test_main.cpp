// The editor tests run with a QApplication on the offscreen platform.
#include "tests/platform/ui/test_application.h"

int main(int argc, char** argv) { return uitest::RunTestsInApplication(argc, argv); }
