#pragma once
// The exception kinds of the component model. `Exception` is the class library's own exception
// kind: the program's outermost guard shows its message in a message box; everything the
// component model throws derives from it.

#include <stdexcept>
#include <string>

namespace pelvarn::vcl {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// A text that is no number, colour or other value of the kind asked for.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// An operation that the state of a component does not allow (showing a visible form modally).
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

// A bad component name (not an identifier, or a name that the owner already has).
class EComponentError : public Exception {
 public:
  using Exception::Exception;
};

// A list index outside the list.
class EListError : public Exception {
 public:
  using Exception::Exception;
};

// A file that cannot be opened.
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};

// A picture file whose contents are no picture this model can read.
class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace pelvarn::vcl
