#pragma once
#include <string>

#include "core/generation/build_state.h"

namespace zindora {

class TWImage;
class TWObject;

// The image: its picture file copied into the website's images folder, a div with the img,
// the box rule with its one-pixel frame and the img rule with the shown size or the clip.
void EmitImage(TWObject& component, TBuildState& build);

// The size at which the picture is shown: the box for an auto-sized image; for a proportional
// one the picture fitted into the box keeping its aspect (when stretched or larger than the
// box), else its own size; otherwise the box. A proportional image that would be fitted but
// has no picture size (no picture loaded) takes the box.
struct TShownSize {
  int Width = 0;
  int Height = 0;

  bool operator==(const TShownSize&) const = default;
};
TShownSize ImageShownSize(const TWImage& image);

// The file name of a stored path: the part after the last separator.
std::string StoredFileName(const std::string& storedPath);

}  // namespace zindora
