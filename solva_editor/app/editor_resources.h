// The editor's resources: its string table, the menu bar and the toolbar of
// resource 128. Registered once before the main frame is made.
#pragma once

void RegisterEditorResources();
