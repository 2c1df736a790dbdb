// A private field with its getter and setter, for the records that are nothing else.
#pragma once

#include <utility>

#define TANK_PROPERTY(Type, Name, field)                           \
 public:                                                           \
  virtual Type const& get##Name() const { return field; }          \
  virtual void set##Name(Type value) { field = std::move(value); } \
                                                                   \
 private:                                                          \
  Type field {}
