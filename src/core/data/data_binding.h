#pragma once

namespace zindora {

class TWHTMLWindow;

// Resolves the names by which the data objects of a window refer to each other, once the window
// has been read (its own components and the copies from its templates): every data source joins
// the database its pending database name names and loads its data — the table file in table
// mode, the evaluated SQL description in SQL mode; every data view joins the source its pending
// source name names and, for a follower, the list box, radio group or menu entry its pending
// predecessor name names; then every view draws its preview, predecessors before followers.
// Names that are not found stay unbound; a table that cannot be loaded leaves its source without
// data; a predecessor that would close a circle of views is not bound. Binding again lists
// nothing twice.
void BindDataObjects(TWHTMLWindow& window);

}  // namespace zindora
