#include "core/generation/emit_image.h"

#include <cstdint>

#include "core/base/stored_path.h"
#include "core/components/image.h"
#include "core/generation/line_text.h"
#include "core/generation/style_rules.h"
#include "core/model/html_window.h"
#include "core/model/project_info.h"

namespace zindora {

std::string StoredFileName(const std::string& storedPath) {
  const std::size_t separator = storedPath.find_last_of("\\/");
  return separator == std::string::npos ? storedPath : storedPath.substr(separator + 1);
}

TShownSize ImageShownSize(const TWImage& image) {
  const TShownSize box{image.WWidth, image.WHeight};
  if (image.WAutoSize || !image.WProportional) return box;
  const std::int64_t iw = image.WImageWidth;
  const std::int64_t ih = image.WImageHeight;
  if (!image.WStretch && iw <= image.WWidth && ih <= image.WHeight) return {image.WImageWidth, image.WImageHeight};
  if (iw <= 0 || ih <= 0) return box;  // no picture size to keep the aspect of
  // Picture ratio iw / ih against the box ratio w / h, compared without dividing.
  const std::int64_t w = image.WWidth;
  const std::int64_t h = image.WHeight;
  if (iw * h >= w * ih) return {image.WWidth, static_cast<int>(ih * w / iw)};
  return {static_cast<int>(iw * h / ih), image.WHeight};
}

void EmitImage(TWObject& component, TBuildState& build) {
  auto* image = dynamic_cast<TWImage*>(&component);
  if (!image) return;
  const std::string fileName = StoredFileName(image->WFileName);

  build.EnsureFolder(build.WebsitePath("images"));
  // The name becomes part of a path: only a plain file name is copied. A failed copy is not
  // shown in the editor (the build notes it for the command-line tool); the page refers to the
  // file all the same.
  if (!fileName.empty() && fileName != "." && fileName != "..")
    build.CopyFileOnce(ToNativePath(image->WFileName, build.ProjectDir()), build.WebsitePath("images\\" + fileName));

  build.HtmlLines.Add("<div id=\"", image->WName, "\">");
  build.HtmlLines.Add("<img src=\"images/", fileName, "\">");
  build.HtmlLines.Add("</div>");

  TLineBuffer& css = build.ComponentCssLines;
  AppendMainRule(css, *image, TRuleLine::Selector, TRuleLine::Height);
  css.Add("border:1px solid #000;");
  css.Add("}");
  css.Add();
  css.Add("#", image->WName, " img {");
  const TShownSize size = ImageShownSize(*image);
  if (image->WStretch || image->WAutoSize || image->WProportional) {
    css.Add("width:", TIntText(size.Width), "px;");
    css.Add("height:", TIntText(size.Height), "px;");
  } else {
    css.Add("clip:rect(0px,", TIntText(size.Width), "px,", TIntText(size.Height), "px, 0px);");
    css.Add("position:absolute;");
  }
  css.AddLines({"}", ""});
}

}  // namespace zindora
