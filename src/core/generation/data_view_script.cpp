/*
 * Holds the fixed script lines of the per-record filter test, built once and shared by reference.
 */
#include "core/generation/data_view_script.h"

namespace zindora {

const TLineBuffer& RecordMatchLines() {
  // The lines are indented for a loop body inside a function. A null is replaced by 0, false or
  // "[NULL]" according to the predecessor view's type, then compared with != against the chosen
  // value.
  static const TLineBuffer lines{
      "    ok = true;",
      "    for (p in v[\"Filter\"]) {",
      "      f = v[\"Filter\"][p];",
      "      x = d[i][f[\"Index\"]];",
      "      if (x === null) {",
      "        switch (dataViewList[p] ? dataViewList[p][\"DataType\"] : \"\") {",
      "          case \"Float\": x = 0; break;",
      "          case \"Boolean\": x = false; break;",
      "          default: x = \"[NULL]\";",
      "        }",
      "      }",
      "      if (x != f[\"Value\"]) { ok = false; break; }",
      "    }",
  };
  return lines;
}

}  // namespace zindora
