#pragma once
#include <QIcon>
#include <QPixmap>

#include "core/model/web_object_type.h"

namespace zindora {

// The picture of a component kind, drawn for this program at start-up: on the palette's
// buttons, and on the design surface for the kinds that show no content of their own (menu
// structures, databases, data sources, data menu items). The data-driven kinds carry a small
// database drum in the lower right corner.
QPixmap KindPixmap(TWebObjectType kind, int size);
QIcon KindIcon(TWebObjectType kind);

}  // namespace zindora
