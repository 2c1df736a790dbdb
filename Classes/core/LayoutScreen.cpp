/*
 * Connects the names and tags in a layout file to a screen's code. Constructors fill the two maps
 * and the resolvers answer from them, so a binding has to exist before OpenLayout reads the file.
 * Play and Playing depend on the manager that is handed over after that read.
 */
#include "core/LayoutScreen.h"

#include <fmt/format.h>

#include "engine/base/Report.h"

using namespace engine;

void LayoutScreen::Play(std::string_view timeline) {
  if (manager_) manager_->play(timeline);
}

std::string_view LayoutScreen::Playing() const { return manager_ ? manager_->playing() : ""; }

Node* LayoutScreen::Part(int tag) {
  if (Node* part = childByTag(tag)) return part;
  ReportContent(file_, fmt::format("has no node with the tag {}", tag));
  Node* standIn = Node::create();
  // Added under the missing tag, so a later call finds it and reports nothing more.
  addChild(standIn, 0, tag);
  return standIn;
}

MenuItem::Handler LayoutScreen::onResolveCCBCCMenuItemSelector(Node* target,
                                                               std::string_view name) {
  std::function<void()> action = Find(buttons_, target, name);
  if (!action) return {};
  return [action](MenuItem*) { action(); };
}

std::function<void()> LayoutScreen::onResolveCCBCCCallFuncSelector(Node* target,
                                                                   std::string_view name) {
  return Find(callbacks_, target, name);
}

void LayoutScreen::BindButton(std::string name, std::function<void()> action) {
  buttons_[std::move(name)] = std::move(action);
}

void LayoutScreen::BindCallback(std::string name, std::function<void()> action) {
  callbacks_[std::move(name)] = std::move(action);
}

std::function<void()> LayoutScreen::Find(const Actions& actions, Node* target,
                                         std::string_view name) const {
  const auto found = actions.find(name);
  // A name meant for another target gets an empty function, even if the same name is bound here.
  return target == this && found != actions.end() ? found->second : nullptr;
}
