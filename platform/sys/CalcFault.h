#pragma once
// Calculation faults: a division by zero, an invalid operation or an overflow inside a connection
// calculation ends that calculation with a Fault naming its kind. It never crashes the program and
// never lets an infinity or a NaN travel on into a report, a drawing or a file.
//
// How: a calc::Scope enables the processor's floating-point traps (division by zero, invalid,
// overflow) for the calling thread and installs a SIGFPE handler that turns the trap into a C++
// exception thrown from the faulting instruction. The code inside the scope must be built with
// -fnon-call-exceptions (the whole tree is), so that the exception unwinds through its frames and
// runs their destructors. An integer division by zero traps as well and counts as a division by
// zero. When the scope ends, normally or by the exception, the thread's floating-point
// environment (traps, flags, rounding) and the previous SIGFPE handler come back; outside every
// scope 1.0 / 0.0 is +inf again, without a trap.
//
//   try {
//     sys::calc::Scope scope;
//     ok = Calcular();
//   } catch (const sys::calc::Fault& fault) {
//     text = sys::calc::FaultMessage(fault.kind(), type, progress);
//   }
//
// Rules for code inside a scope:
// - Use the checked functions of CalcMath.h (calc::sqrt, calc::pow, ...) rather than the
//   standard ones: they turn a domain error into the math-error warning and the value 1.0.
// - Wrap anything that is not calculation (message boxes, dialogs, the toolkit's event loop) in a
//   calc::SuspendTraps: foreign code expects the default floating-point environment.
// - A catch inside the scope may take a Fault and go on: the traps stay armed.
//
// A trap inside a function of another module (the C library's std::log(0.0), std::pow(10.0,
// 400.0), a std::sqrt of a negative) cannot be unwound: those functions are declared not to throw,
// and an exception through them would end the program. Such a trap is therefore held back: the
// function finishes with the traps off (they stay off), and the fault is raised at the next
// checked function or RequireFinite of the calculation, or at the end of the scope, whichever
// comes first; meanwhile the calculation goes on (with non-finite values, never written). The
// calculation code and pelvarn_sys must be linked into the same module (executable or library)
// for their own traps to be told apart from foreign ones.
// Scopes nest, are per thread, and live on the stack only.

#include <cfenv>
#include <cmath>
#include <concepts>
#include <exception>
#include <string>

namespace pelvarn::sys::calc {

enum class FaultKind {
  DivisionByZero,    // floating-point or integer division by zero
  InvalidOperation,  // 0/0, inf - inf, square root of a negative outside the checked functions...
  Overflow,          // a result beyond the range of its type (FLT_MAX * 10.0f)
  AccessViolation,   // memory access violation: named by the driver's message; no trap makes it here
  Other,             // any other fault or exception that ends a calculation
};

// The exception that ends a calculation.
class Fault : public std::exception {
 public:
  explicit Fault(FaultKind kind) : kind_(kind) {}
  FaultKind kind() const { return kind_; }
  const char* what() const noexcept override;  // "division by zero", "overflow", ...

 private:
  FaultKind kind_;
};

// The verification driver's message for a fault that ended the run of connection type
// `connectionType` at progress code `progressCode`: the text chosen by the kind (division by zero;
// memory access violation; any other fault), ending in "Código do erro <type>-<progress>".
std::string FaultMessage(FaultKind kind, int connectionType, int progressCode);

// Caption of the fault's message box.
inline constexpr const char* kFaultCaption = "KXN";

// An RAII calculation scope: traps armed from construction to destruction (see above).
class Scope {
 public:
  Scope();
  // Throws the held-back fault of a foreign trap (see above) when the scope ends without an
  // exception on its way; otherwise only restores.
  ~Scope() noexcept(false);
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  // False when this platform offers no floating-point traps or the SIGFPE handler could not be put
  // in place (a sanitizer run with ASAN_OPTIONS=handle_sigfpe=2 refuses it); the scope then
  // changes nothing.
  bool TrapsEnabled() const { return trapsEnabled_; }

  // Whether the calling thread is inside a scope with traps armed (and not suspended).
  static bool Active();

 private:
  friend struct ScopeAccess;
  Scope* outer_ = nullptr;
  bool trapsEnabled_ = false;
  int uncaughtAtStart_ = 0;
  volatile int heldBack_ = -1;  // the FaultKind held back from a foreign trap, or -1
  std::fenv_t savedEnv_;  // the caller's environment, put back at the end
  std::fenv_t calcEnv_;   // the armed environment, put back after each trap
};

// Disarms the traps of the calling thread (default floating-point environment, no fault from
// SIGFPE) until it ends, then puts back the environment it found, flags included. Use it around
// user-interface calls made from inside a calculation.
class SuspendTraps {
 public:
  SuspendTraps();
  ~SuspendTraps();
  SuspendTraps(const SuspendTraps&) = delete;
  SuspendTraps& operator=(const SuspendTraps&) = delete;

 private:
  Scope* suspended_;  // the thread's innermost scope, armed again at the end
  std::fenv_t savedEnv_;
};

// Raises the fault held back from a trap in foreign code of this thread's scope, if there is one.
void ThrowHeldBackFault();

// The last guard before a value is written (report text, INI file, drawing): the value itself when
// finite; else Fault(Overflow) for an infinity and Fault(InvalidOperation) for a NaN.
template <std::floating_point T>
T RequireFinite(T value) {
  ThrowHeldBackFault();
  if (std::isnan(value)) throw Fault(FaultKind::InvalidOperation);
  if (std::isinf(value)) throw Fault(FaultKind::Overflow);
  return value;
}

}  // namespace pelvarn::sys::calc
