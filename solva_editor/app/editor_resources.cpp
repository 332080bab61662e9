/*
 * Fills the editor's resource registries: the strings keyed by command, pane and resource numbers,
 * plus the main menu, icon and toolbar under resource 128. The toolbar's images form one strip
 * drawn here in the order of kToolbarButtons. Each button id is appended in the same pass, so
 * image i always belongs to button i. Everything must be registered before the frame loads its
 * menu and toolbar.
 */
#include "solva_editor/app/editor_resources.h"

#include <QPainter>
#include <iterator>

#include "platform/ui/docview/icons.h"
#include "platform/ui/docview/menu_resource.h"
#include "platform/ui/docview/string_table.h"
#include "platform/ui/docview/tool_bar.h"
#include "solva_editor/app/command_ids.h"
#include "solva_editor/app/toolbar_images.h"

namespace {

// The toolbar's buttons in their order: Hot track keys stands before Set macros.
const UINT kToolbarButtons[] = {ID_NEW_PROJECT,  ID_OPEN_PROJECT, ID_SAVE_PROJECT,   ID_WRITE_DATA, ID_READ_DEVICE_DATA,
                                ID_ERASE_DEVICE, ID_DEVICE_INFO,  ID_HOT_TRACK_KEYS, ID_SET_MACROS};

}  // namespace

void RegisterEditorResources() {
  // Each toolbar string holds its tooltip after the leading newline; the version pane starts as 20
  // spaces, and the frame writes its real text later.
  ui::SetResourceStrings({
      {IDR_MAINFRAME, QStringLiteral("solva_editor\n\nsolva_editor\n\n\nSOLVAEditor.Document\nsolva_editor.Document")},
      {AFX_IDS_APP_TITLE, QStringLiteral("solva_editor")},
      {AFX_IDS_IDLEMESSAGE, QStringLiteral("Bereit")},
      {ID_INDICATOR_VERSION, QString(20, u' ')},
      {ID_INDICATOR_FILL, QStringLiteral(" ")},
      {ID_INDICATOR_POSITION, QStringLiteral("Y:0 / X:0")},
      {ID_NEW_PROJECT, QStringLiteral("\nNew project")},
      {ID_OPEN_PROJECT, QStringLiteral("\nOpen project")},
      {ID_SAVE_PROJECT, QStringLiteral("\nSave project")},
      {ID_WRITE_DATA, QStringLiteral("\nWrite data")},
      {ID_READ_DEVICE_DATA, QStringLiteral("\nRead device data")},
      {ID_ERASE_DEVICE, QStringLiteral("\nErase device")},
      {ID_DEVICE_INFO, QStringLiteral("\nDevice info")},
      {ID_SET_MACROS, QStringLiteral("\nSet macros")},
      {ID_HOT_TRACK_KEYS, QStringLiteral("\nHot track keys")},
      {ID_INDICATOR_CAPS, QStringLiteral("CAP")},
      {ID_INDICATOR_NUM, QStringLiteral("NUM")},
      {ID_INDICATOR_SCRL, QStringLiteral("SCRL")},
  });

  // The menu commands have ids of their own, separate from the toolbar ids for the same actions.
  ui::RegisterMenu(
      IDR_MAINFRAME,
      ui::MenuResource{{
          ui::Popup(QStringLiteral("&File"), {ui::Item(ID_FILE_NEW_PROJECT, QStringLiteral("&New\tStrg+N")),
                                              ui::Item(ID_FILE_OPEN_PROJECT, QStringLiteral("&Open...\tStrg+O")),
                                              ui::Item(ID_FILE_SAVE_AS, QStringLiteral("&Save as...")), ui::Separator(),
                                              ui::Item(ID_FILE_EXIT_EDITOR, QStringLiteral("&Exit"))}),
          ui::Popup(QStringLiteral("Functions"), {ui::Item(ID_FUNCTIONS_ERASE, QStringLiteral("Erase")),
                                                  ui::Item(ID_FUNCTIONS_READ, QStringLiteral("Read"))}),
          ui::Popup(QStringLiteral("&Help"), {ui::Item(ID_APP_ABOUT, QStringLiteral("&Info about..."))}),
      }});

  ui::RegisterIcon(IDR_MAINFRAME, ApplicationIcon());

  ui::ToolBarResource toolBar;
  toolBar.imageSize = kToolbarImageSize;
  // The strip is one image high and the button count times the image size wide: nine buttons of
  // size n give 9n by n pixels.
  toolBar.images = QImage(kToolbarImageSize * static_cast<int>(std::size(kToolbarButtons)), kToolbarImageSize,
                          QImage::Format_ARGB32_Premultiplied);
  // Cleared to transparent so that any area an image does not cover stays see-through.
  toolBar.images.fill(Qt::transparent);
  QPainter painter(&toolBar.images);
  for (UINT id : kToolbarButtons) {
    // The x offset comes from buttons.size() before the push, so button i is drawn at i times the
    // image size.
    painter.drawImage(kToolbarImageSize * static_cast<int>(toolBar.buttons.size()), 0, ToolbarImage(id));
    toolBar.buttons.push_back(id);
  }
  // Painting ends before the image is moved into the registry together with the toolbar.
  painter.end();
  ui::RegisterToolBar(IDR_MAINFRAME, std::move(toolBar));
}
