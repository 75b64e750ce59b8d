#pragma once
// Checked mathematics for connection calculations, with the math-error hook.
//
// Each function computes what its standard namesake computes. When the standard function would
// report an error, the domain error of a square root of a negative, a logarithm of a non-positive
// number, an arc cosine beyond [-1, 1], a power of a negative base with a fractional exponent, the
// singularity of log(0) or pow(0, -1), or an overflow such as exp(1000) (also a NaN argument, a
// non-finite result and atan2(0, 0), which the Windows run-time library reported as a domain
// error), the function instead
//   1. calls the math-error hook with the kind of error, its own name and its arguments, with
//      the floating-point traps of any calc::Scope suspended meanwhile,
//   2. and returns 1.0, so the calculation goes on.
// Nothing traps inside these functions, in a calc::Scope or not, and they never return an
// infinity or a NaN. Float arguments are computed in float, double in double; integers count as
// double, and mixed arguments follow the standard's promotion (calc::pow(2.0f, 3) is a double).

#include <concepts>
#include <functional>
#include <type_traits>

namespace pelvarn::sys::calc {

enum class MathErrorType {
  Domain,       // argument outside the function's domain
  Singularity,  // a pole: log(0), pow(0, -1)
  Overflow,     // the result is beyond the range of the type
};

struct MathError {
  MathErrorType type;
  const char* function;  // the C library's name: "sqrt", "sqrtf", "pow", "powf", ...
  double arg1;
  double arg2;  // second argument of pow, atan2 and fmod; 0 for the others
};

// The hook gets every error of these functions. It is process-wide and set once by the
// framework at start-up; it may show a message box (the traps are suspended while it runs). Without
// a hook the error is written to standard error. Returns the previous hook.
using MathErrorHook = std::function<void(const MathError&)>;
MathErrorHook SetMathErrorHook(MathErrorHook hook);

// The warning the verification driver shows for a math error, and its caption.
inline constexpr const char* kMathErrorMessage =
    "Ocorreu um erro durante os cálculos, a verificação irá prosseguir, mas poderão ser\n"
    "gerados resultados inconsistentes. Reveja os valores da janela de entrada e volte a\n"
    "verificar, caso o erro persista entre em contato com o suporte.";
inline constexpr const char* kMathErrorCaption = "Atenção";

float sqrt(float x);
double sqrt(double x);
float exp(float x);
double exp(double x);
float log(float x);
double log(double x);
float log10(float x);
double log10(double x);
float sin(float x);
double sin(double x);
float cos(float x);
double cos(double x);
float tan(float x);
double tan(double x);
float asin(float x);
double asin(double x);
float acos(float x);
double acos(double x);
float atan(float x);
double atan(double x);
float sinh(float x);
double sinh(double x);
float cosh(float x);
double cosh(double x);
float pow(float base, float exponent);
double pow(double base, double exponent);
float atan2(float y, float x);
double atan2(double y, double x);
float fmod(float x, float y);
double fmod(double x, double y);

// Integer arguments count as double.
#define PELVARN_CALC_INTEGER_OVERLOAD(name) \
  template <std::integral T>                \
  double name(T x) {                        \
    return name(static_cast<double>(x));    \
  }
PELVARN_CALC_INTEGER_OVERLOAD(sqrt)
PELVARN_CALC_INTEGER_OVERLOAD(exp)
PELVARN_CALC_INTEGER_OVERLOAD(log)
PELVARN_CALC_INTEGER_OVERLOAD(log10)
PELVARN_CALC_INTEGER_OVERLOAD(sin)
PELVARN_CALC_INTEGER_OVERLOAD(cos)
PELVARN_CALC_INTEGER_OVERLOAD(tan)
PELVARN_CALC_INTEGER_OVERLOAD(asin)
PELVARN_CALC_INTEGER_OVERLOAD(acos)
PELVARN_CALC_INTEGER_OVERLOAD(atan)
PELVARN_CALC_INTEGER_OVERLOAD(sinh)
PELVARN_CALC_INTEGER_OVERLOAD(cosh)
#undef PELVARN_CALC_INTEGER_OVERLOAD

// Two arguments of other arithmetic types than (float, float) and (double, double) are computed in
// double, as the standard functions do.
template <class A, class B>
concept MixedArguments =
    std::is_arithmetic_v<A> && std::is_arithmetic_v<B> && !std::same_as<A, long double> &&
    !std::same_as<B, long double> && !(std::same_as<A, float> && std::same_as<B, float>) &&
    !(std::same_as<A, double> && std::same_as<B, double>);

template <class A, class B>
  requires MixedArguments<A, B>
double pow(A base, B exponent) {
  return pow(static_cast<double>(base), static_cast<double>(exponent));
}
template <class A, class B>
  requires MixedArguments<A, B>
double atan2(A y, B x) {
  return atan2(static_cast<double>(y), static_cast<double>(x));
}
template <class A, class B>
  requires MixedArguments<A, B>
double fmod(A x, B y) {
  return fmod(static_cast<double>(x), static_cast<double>(y));
}

}  // namespace pelvarn::sys::calc
