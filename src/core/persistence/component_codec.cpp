/*
 * Finds the codec of a component kind or of a stored type name in one table. The codec families
 * fill the table the first time it is needed, and an array indexed by the kind's ordinal is built
 * over it.
 */
#include "core/persistence/component_codec.h"

#include <array>

#include "core/persistence/component_codec_families.h"

namespace zindora {

namespace {

struct TCodecTable {
  std::vector<TComponentCodec> Codecs;
  std::array<const TComponentCodec*, WebObjectTypeCount> ByKind{};

  TCodecTable() {
    AddTextCodecs(Codecs);
    AddPictureAndChartCodecs(Codecs);
    AddFormCodecs(Codecs);
    AddMenuCodecs(Codecs);
    AddDataCodecs(Codecs);
    AddDataViewCodecs(Codecs);
    // The vector is not changed after this loop, so the stored pointers stay valid. If a kind is
    // added twice, ByKind keeps the later codec, while CodecOfTypeName finds the first.
    for (const TComponentCodec& codec : Codecs) ByKind[static_cast<std::size_t>(codec.Kind)] = &codec;
  }
};

const TCodecTable& Table() {
  // Built once, on the first call, by a function-local static, whose initialization C++ runs only
  // once even across threads.
  static const TCodecTable table;
  return table;
}

}  // namespace

const TComponentCodec* CodecOfKind(TWebObjectType kind) {
  if (kind < 0 || kind >= WebObjectTypeCount) return nullptr;
  return Table().ByKind[static_cast<std::size_t>(kind)];
}

const TComponentCodec* CodecOfTypeName(std::string_view typeName) {
  // A linear search; codecs without a type name never match.
  for (const TComponentCodec& codec : Table().Codecs)
    if (codec.TypeName && typeName == codec.TypeName) return &codec;
  return nullptr;
}

}  // namespace zindora
