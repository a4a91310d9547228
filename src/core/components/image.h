#pragma once
#include <optional>
#include <string>

#include "core/ports/metrics_port.h"
#include "core/components/rect_object.h"

namespace zindora {

// A picture in a box ("Bild"). The picture file is named by a stored path; its natural size
// is asked of the platform's measurements whenever the picture is (re)loaded.
class TWImage : public TWPlaceableRectObject {
public:
  TWImage(TWHTMLWindow& pg, int x, int y, int w, int h);

  std::string WFileName;       // stored path of the picture file
  bool WStretch = true;        // stretch the picture to the box
  bool WAutoSize = false;      // the box takes the picture's natural size
  bool WProportional = false;  // keep the picture's aspect ratio inside the box
  int WImageWidth = 0;         // natural size of the loaded picture
  int WImageHeight = 0;

  // Rows "Dateiname", "Bildgröße anpassen", "Größe anpassen", "Proportional", "Bildbreite"
  // and "Bildhöhe". Without a file the three flags read as a new picture box would show them.
  void SetValueEditor(TObjectInspector& oi) override;
  // While the box takes the picture's size, stretching cannot be switched on nor the aspect
  // ratio off: such a value is undone and the row shows the flag again.
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;

  // The picture file as a path of the platform, for loading it or starting the file dialog.
  std::string PictureFullPath() const;
  // Loads the picture of WFileName: when the measurements can read it, WImageWidth and
  // WImageHeight take its natural size, which is returned. A blank name or a file that cannot
  // be read leaves both as they are (the design surface then shows the placeholder or nothing).
  std::optional<TPixelSize> LoadPicture();

  // The editor procedure of the "Dateiname" row: asks for a picture file ("Bilddatei öffnen")
  // starting at the current one and commits the choice (CommitFileName). False when nothing
  // was committed.
  bool FilenameDlg(TObjectInspector& oi);
  // Writes a chosen path into the "Dateiname" row, relative when it lies below the project
  // directory, and commits the row.
  bool CommitFileName(TObjectInspector& oi, const std::string& chosenPath);

  // The picture shown while the image has no file, looked up in the program's current directory.
  static constexpr const char* PlaceholderFileName = "image_placeholder.gif";

private:
  bool HasFile() const;
};

}  // namespace zindora
