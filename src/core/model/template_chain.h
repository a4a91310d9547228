#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/inspector_item_id.h"
#include "core/model/web_object_type.h"

namespace zindora {

class TPageInfo;
class TPrjInfo;
class TWHTMLTemplate;
class TWHTMLWindow;
class TWObject;

// Where a composition gets the templates of a chain from. The stored files are read by the
// persistence layer, which implements this; without one, only open templates are available
// and they hand on their head texts but no components.
class TTemplateSource {
public:
  virtual ~TTemplateSource() = default;

  // The template of the record read from its file into a temporary template, which
  // `temporary` keeps until the composition ends. None when the file cannot be read. Only
  // asked for templates that are not open.
  virtual TWHTMLTemplate* ReadTemplate(const TPageInfo& record, std::unique_ptr<TWHTMLWindow>& temporary) = 0;

  // Saves an open template whose changes the user wants kept before its file is read.
  virtual bool SaveTemplate(TWHTMLTemplate& tmpl) = 0;
  // Whether an open template with unsaved changes is offered for saving first: a source that
  // takes open templates as they stand in memory needs no saved file.
  virtual bool OffersSaving() const { return true; }

  // The template's own components as its file holds them, constructed on `window` in file
  // order, each with FromTemplateName set to the template's name. A component inside a
  // container has that container (an earlier entry) as Parent; the others have none. The
  // composition names them and takes them into the window. Nothing when the file cannot be
  // read.
  virtual std::optional<std::vector<std::unique_ptr<TWObject>>> ReadComponents(const TPageInfo& record,
                                                                                TWHTMLWindow& window) = 0;

  // Composes a window whose template has just been assigned, taking over the template's page
  // properties. A source that reads files also binds the window's references by name afterwards,
  // as opening a window does, so its menus and data objects find the copies they name.
  virtual void ComposeForNewTemplate(TWHTMLWindow& window);
};

// The template chain of a window whose template is `firstTemplate`: that template, then its
// template and so on through the project's template records, until a record names no
// template, names itself or names no template of the project. The first name is kept even
// without a record; a name met twice ends the chain.
std::vector<std::string> TemplateChain(const TPrjInfo& prjInfo, const std::string& firstTemplate);

// Composes `window` from its template chain: every component of every template of the chain
// becomes a copy in the window (named by its template path, ahead of the window's own
// components), and the inherited head texts and pass modes are folded from the root template
// down. With `assigning` (the window's template is being assigned, not loaded) the window
// also takes the direct template's background colour, text colour, cache time and indexing.
// Open templates with unsaved changes are offered for saving first. Templates that cannot be
// read are reported in one message. `source` may be none (open templates only).
void ComposeFromTemplateChain(TWHTMLWindow& window, TTemplateSource* source, bool assigning);

// Whether a value handed on from a template component to its copies names another object of
// the page, so that the copy receives it with its own template path in front: the structure of
// a menu, the data source and preceding data object of data views and data menu items, the
// database of a data source. Empty values are handed on as they are.
bool CopyValueNamesObject(TWebObjectType kind, TObjectInspectorItem oi);

}  // namespace zindora
