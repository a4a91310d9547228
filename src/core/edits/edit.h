#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/edits/window_state.h"

namespace zindora {

class TWHTMLWindow;

// One change the user made to a page or template, as the window's history keeps it: it is
// performed once, then undone and redone as a whole.
//
// Applying captures the part of the window the edit may change (and, for a template, the copies
// and inherited texts of every open window that depends on it), performs the change through the
// model's own route, and captures the same parts again. Undo and redo put the captured states
// back, so they give exactly what was there before and after, propagation included.
class TEdit {
public:
  TEdit(TWHTMLWindow& window, std::string name);
  virtual ~TEdit();
  TEdit(const TEdit&) = delete;
  TEdit& operator=(const TEdit&) = delete;

  // The name of the edit in the menu ("Verschieben von Textfeld1").
  const std::string& Name() const { return Label; }
  // The window whose history takes the edit.
  TWHTMLWindow& Window() const { return *Target; }

  // The first run: true when the edit changed anything (else no history keeps it).
  bool Apply();
  void Undo();
  void Redo();

  // The change itself, through the model's route; false when the model refused it. A compound
  // edit performs its parts this way, and an edit that runs inside another is performed only.
  virtual bool Perform() = 0;
  // Whether the edit replaces the window's template copies (a change of template).
  virtual bool ReplacesCopies() const { return false; }

protected:
  // An edit whose name depends on what it made names itself once performed.
  void SetName(std::string name) { Label = std::move(name); }

private:
  struct TWindowEntry {
    TWHTMLWindow* Window;
    std::int32_t ID;
    TStateScope Scope;
    TWindowState Before;
    TWindowState After;
  };
  void Restore(bool after);

  TWHTMLWindow* Target;
  std::string Label;
  std::vector<TWindowEntry> Windows;
};

// One user intent made of several edits of the same window (a resize: four values), undone and
// redone as one.
class TCompoundEdit : public TEdit {
public:
  TCompoundEdit(TWHTMLWindow& window, std::string name);
  void Add(std::unique_ptr<TEdit> part);
  bool Perform() override;
  bool ReplacesCopies() const override;

private:
  std::vector<std::unique_ptr<TEdit>> Parts;
};

}  // namespace zindora
