#pragma once

namespace zindora {

// The user's number and time format: how typed numbers are read and shown in the inspector.
// The desktop sets it from the system's locale; the default is the German format, which
// tests use.
struct TFormatSettings {
  char DecimalSeparator = ',';
  char TimeSeparator = ':';
};

}  // namespace zindora
