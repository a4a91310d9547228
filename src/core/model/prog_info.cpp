/*
 * Provides the program's identification: the compiled version text and a program folder that
 * always ends in a slash.
 */
#include "core/model/prog_info.h"

#ifndef ZINDORA_VERSION
#define ZINDORA_VERSION "0.0.0"
#endif

namespace zindora {

const char* CompiledVersion() {
  const char* v = ZINDORA_VERSION;
  return v[0] ? v : "0.0.0";
}

TProgInfo::TProgInfo(std::string progDir) : ProgDir(std::move(progDir)), ProgVersion(CompiledVersion()) {
  if (!ProgDir.empty() && ProgDir.back() != '/') ProgDir += '/';
}

}  // namespace zindora
