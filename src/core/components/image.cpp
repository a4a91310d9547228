/*
 * Keeps a picture box's file name and sizing flags, fills its object inspector rows, and asks the
 * platform's measurements for the picture's natural size when a file is set or auto sizing starts.
 * The file row is read-only and edited through FilenameDlg, which opens the platform file dialog
 * and hands the chosen path to CommitFileName. That writes it as a stored path and commits the
 * row, which comes back through SetValue and reloads the picture.
 */
#include "core/components/image.h"

#include "core/base/stored_path.h"
#include "core/ports/ui_port.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/project_info.h"

namespace zindora {

namespace {
// Blank: nothing but blanks and control characters.
bool IsBlank(const std::string& text) {
  // Every byte above the blank counts as visible, so a name of only spaces or tabs means no file.
  for (const char c : text)
    if (static_cast<unsigned char>(c) > ' ') return false;
  return true;
}
}  // namespace

TWImage::TWImage(TWHTMLWindow& pg, int x, int y, int w, int h) : TWPlaceableRectObject(pg, wotImage, x, y, w, h) {
  WName = GetFreeWName();
}

bool TWImage::HasFile() const { return !IsBlank(WFileName); }

void TWImage::SetValueEditor(TObjectInspector& oi) {
  TWPlaceableRectObject::SetValueEditor(oi);
  TWObjectinspectorItem& file = oi.AddRow(oiiFileName, "Dateiname", WFileName);
  file.ReadOnly = true;
  file.EditStyle = esEllipsis;
  const bool hasFile = HasFile();
  // Without a file the flags show stretching on and auto size and proportional off, whatever is
  // stored.
  AddBooleanRow(oi, oiiStretch, "Bildgröße anpassen", !hasFile || WStretch);
  AddBooleanRow(oi, oiiAutoSize, "Größe anpassen", hasFile && WAutoSize);
  AddBooleanRow(oi, oiiProportional, "Proportional", hasFile && WProportional);
  oi.AddRow(oiiImageWidth, "Bildbreite", std::to_string(WImageWidth)).ReadOnly = true;
  oi.AddRow(oiiImageHeight, "Bildhöhe", std::to_string(WImageHeight)).ReadOnly = true;
}

TSetResult TWImage::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  const TSetResult result = TWPlaceableRectObject::SetValue(sv, oi);
  const bool yes = sv == "Ja";
  switch (oi) {
    case oiiFileName:
      WFileName = sv;
      if (HasFile()) LoadPicture();
      return srApplied;
    case oiiAutoSize:
      WAutoSize = yes;
      if (WAutoSize) {
        // The box takes the picture's size only when it could be read; either way stretching goes
        // off and the aspect ratio is kept.
        if (const auto size = LoadPicture()) {
          WWidth = size->Width;
          WHeight = size->Height;
        }
        WStretch = false;
        WProportional = true;
      }
      return srApplied;
    case oiiStretch: {
      const bool before = WStretch;
      WStretch = yes && !WAutoSize;
      // Refused while the box takes the picture's size; it counts as a change only when the
      // flag was set against that rule (read from a file).
      if (yes && WAutoSize && before == WStretch) return srUndone;
      return srApplied;
    }
    case oiiProportional: {
      const bool before = WProportional;
      // The aspect ratio stays kept while auto sizing; a "no" that changed nothing then is
      // reported as undone.
      WProportional = yes || WAutoSize;
      if (!yes && WAutoSize && before == WProportional) return srUndone;
      return srApplied;
    }
    default: return result;  // the picture's own size is read-only
  }
}

std::string TWImage::PictureFullPath() const { return ToNativePath(WFileName, WPage->PrjInfo.FileDir); }

std::optional<TPixelSize> TWImage::LoadPicture() {
  TMetrics* metrics = Metrics();
  if (!metrics || !HasFile()) return std::nullopt;
  const auto size = metrics->PictureSize(PictureFullPath());
  if (size) {
    WImageWidth = size->Width;
    WImageHeight = size->Height;
  }
  return size;
}

bool TWImage::FilenameDlg(TObjectInspector& oi) {
  TUiPort* ui = WPage->PrjInfo.UiPort;
  if (!ui) return false;
  TFileDialogOptions options;
  options.Title = "Bilddatei öffnen";
  options.FileName = PictureFullPath();
  const auto chosen = ui->PictureFileDialog(options);
  if (!chosen) return false;
  return CommitFileName(oi, *chosen);
}

bool TWImage::CommitFileName(TObjectInspector& oi, const std::string& chosenPath) {
  // Only an inspector still showing this image, whose file row can be selected, takes the path.
  if (oi.Object() != this || !oi.SelectRow(oiiFileName)) return false;
  oi.SetCurrentValue(ToStoredPath(chosenPath, WPage->PrjInfo.FileDir));
  oi.Commit();
  return true;
}

}  // namespace zindora
