#include "platform/sys/CalcMath.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>

#include "platform/sys/CalcFault.h"

namespace pelvarn::sys::calc {

namespace {

std::mutex hookMutex;
MathErrorHook hook;

void Report(const MathError& error) {
  MathErrorHook current;
  {
    std::lock_guard lock(hookMutex);
    current = hook;
  }
  SuspendTraps suspended;
  if (current) {
    current(error);
  } else {
    std::fprintf(stderr, "math error in %s(%g, %g): result 1.0\n", error.function, error.arg1, error.arg2);
  }
}

// Hides a value from the optimiser, so that the computation cannot move out of the region between
// the environment calls around it.
template <class T>
T Opaque(T value) {
  asm volatile("" : "+m"(value) : : "memory");
  return value;
}

// Runs `compute` on `x` (and `y`) with the traps held off and the flags cleared, and turns whatever
// error it reports into the hook's warning and the result 1.0.
template <class T, class F>
T Evaluate(const char* name, T x, T y, F compute) {
  ThrowHeldBackFault();
  if (std::isnan(x) || std::isnan(y)) {
    Report({MathErrorType::Domain, name, static_cast<double>(x), static_cast<double>(y)});
    return T(1);
  }
  std::fenv_t environment;
  std::feholdexcept(&environment);
  const T result = Opaque(compute(Opaque(x), Opaque(y)));
  const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  std::fesetenv(&environment);
  if (raised == 0 && std::isfinite(result)) return result;
  MathErrorType type = MathErrorType::Overflow;
  if (raised & FE_INVALID || (raised == 0 && std::isnan(result)))
    type = MathErrorType::Domain;
  else if (raised & FE_DIVBYZERO)
    type = MathErrorType::Singularity;
  Report({type, name, static_cast<double>(x), static_cast<double>(y)});
  return T(1);
}

}  // namespace

MathErrorHook SetMathErrorHook(MathErrorHook newHook) {
  std::lock_guard lock(hookMutex);
  MathErrorHook previous = std::move(hook);
  hook = std::move(newHook);
  return previous;
}

#define PELVARN_CALC_UNARY(name)                                                                        \
  float name(float x) {                                                                                 \
    return Evaluate<float>(#name "f", x, 0.0f, [](float a, float) { return std::name(a); });           \
  }                                                                                                     \
  double name(double x) {                                                                               \
    return Evaluate<double>(#name, x, 0.0, [](double a, double) { return std::name(a); });             \
  }

PELVARN_CALC_UNARY(sqrt)
PELVARN_CALC_UNARY(exp)
PELVARN_CALC_UNARY(log)
PELVARN_CALC_UNARY(log10)
PELVARN_CALC_UNARY(sin)
PELVARN_CALC_UNARY(cos)
PELVARN_CALC_UNARY(tan)
PELVARN_CALC_UNARY(asin)
PELVARN_CALC_UNARY(acos)
PELVARN_CALC_UNARY(atan)
PELVARN_CALC_UNARY(sinh)
PELVARN_CALC_UNARY(cosh)
#undef PELVARN_CALC_UNARY

float pow(float base, float exponent) {
  return Evaluate<float>("powf", base, exponent, [](float b, float e) { return std::pow(b, e); });
}
double pow(double base, double exponent) {
  return Evaluate<double>("pow", base, exponent, [](double b, double e) { return std::pow(b, e); });
}

// atan2(0, 0) has no direction; the Windows run-time library reported it as a domain error.
float atan2(float y, float x) {
  return Evaluate<float>("atan2f", y, x, [](float a, float b) {
    return a == 0.0f && b == 0.0f ? std::numeric_limits<float>::quiet_NaN() : std::atan2(a, b);
  });
}
double atan2(double y, double x) {
  return Evaluate<double>("atan2", y, x, [](double a, double b) {
    return a == 0.0 && b == 0.0 ? std::numeric_limits<double>::quiet_NaN() : std::atan2(a, b);
  });
}

float fmod(float x, float y) {
  return Evaluate<float>("fmodf", x, y, [](float a, float b) { return std::fmod(a, b); });
}
double fmod(double x, double y) {
  return Evaluate<double>("fmod", x, y, [](double a, double b) { return std::fmod(a, b); });
}

}  // namespace pelvarn::sys::calc
