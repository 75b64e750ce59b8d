#include "platform/sys/CalcMath.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/sys/CalcFault.h"

namespace pelvarn::sys::calc {
namespace {

static_assert(std::is_same_v<decltype(calc::sqrt(2.0f)), float>);
static_assert(std::is_same_v<decltype(calc::sqrt(2.0)), double>);
static_assert(std::is_same_v<decltype(calc::sqrt(2)), double>);
static_assert(std::is_same_v<decltype(calc::pow(2.0f, 3.0f)), float>);
static_assert(std::is_same_v<decltype(calc::pow(2.0f, 3)), double>);
static_assert(std::is_same_v<decltype(calc::atan2(1, 2.0f)), double>);

volatile double zeroD = 0.0;

// The standard function's result at run time: a constant argument would let the compiler fold
// the call with its own, correctly rounded arithmetic.
template <class T>
T Runtime(T x) {
  volatile T v = x;
  return v;
}
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct Recorded {
  MathError error;
  bool trapsArmed;     // whether a calc::Scope was active while the hook ran
  double divisionByZero;  // 1/0 computed inside the hook
};

// Installs a hook that records every call, as the framework's warning would be shown.
class SysCalcMath : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = SetMathErrorHook([this](const MathError& error) {
      calls_.push_back({error, Scope::Active(), 1.0 / zeroD});
    });
  }
  void TearDown() override { SetMathErrorHook(std::move(previous_)); }

  std::vector<Recorded> calls_;
  MathErrorHook previous_;
};

struct ErrorCase {
  const char* call;
  std::function<double()> run;
  const char* function;
  double arg1;
  double arg2;
  MathErrorType type;
};

const ErrorCase kErrorCases[] = {
    {"sqrt(-1.0)", [] { return calc::sqrt(-1.0); }, "sqrt", -1.0, 0.0, MathErrorType::Domain},
    {"sqrt(-1.0f)", [] { return double(calc::sqrt(-1.0f)); }, "sqrtf", -1.0, 0.0, MathErrorType::Domain},
    {"sqrt(-4)", [] { return calc::sqrt(-4); }, "sqrt", -4.0, 0.0, MathErrorType::Domain},
    {"log(0.0)", [] { return calc::log(0.0); }, "log", 0.0, 0.0, MathErrorType::Singularity},
    {"log(-1.0)", [] { return calc::log(-1.0); }, "log", -1.0, 0.0, MathErrorType::Domain},
    {"log10(0.0f)", [] { return double(calc::log10(0.0f)); }, "log10f", 0.0, 0.0, MathErrorType::Singularity},
    {"log10(-10.0)", [] { return calc::log10(-10.0); }, "log10", -10.0, 0.0, MathErrorType::Domain},
    {"acos(1.5)", [] { return calc::acos(1.5); }, "acos", 1.5, 0.0, MathErrorType::Domain},
    {"acos(-1.0001f)", [] { return double(calc::acos(-1.0001f)); }, "acosf", double(-1.0001f), 0.0,
     MathErrorType::Domain},
    {"asin(2.0)", [] { return calc::asin(2.0); }, "asin", 2.0, 0.0, MathErrorType::Domain},
    {"pow(-8.0, 1/3)", [] { return calc::pow(-8.0, 1.0 / 3.0); }, "pow", -8.0, 1.0 / 3.0, MathErrorType::Domain},
    {"pow(0.0, -1.0)", [] { return calc::pow(0.0, -1.0); }, "pow", 0.0, -1.0, MathErrorType::Singularity},
    {"pow(10.0, 400.0)", [] { return calc::pow(10.0, 400.0); }, "pow", 10.0, 400.0, MathErrorType::Overflow},
    {"pow(10.0f, 40.0f)", [] { return double(calc::pow(10.0f, 40.0f)); }, "powf", 10.0, 40.0,
     MathErrorType::Overflow},
    {"exp(1000.0)", [] { return calc::exp(1000.0); }, "exp", 1000.0, 0.0, MathErrorType::Overflow},
    {"exp(100.0f)", [] { return double(calc::exp(100.0f)); }, "expf", 100.0, 0.0, MathErrorType::Overflow},
    {"cosh(1000.0)", [] { return calc::cosh(1000.0); }, "cosh", 1000.0, 0.0, MathErrorType::Overflow},
    {"atan2(0.0, 0.0)", [] { return calc::atan2(0.0, 0.0); }, "atan2", 0.0, 0.0, MathErrorType::Domain},
    {"atan2(0.0f, -0.0f)", [] { return double(calc::atan2(0.0f, -0.0f)); }, "atan2f", 0.0, -0.0,
     MathErrorType::Domain},
    {"fmod(1.0, 0.0)", [] { return calc::fmod(1.0, 0.0); }, "fmod", 1.0, 0.0, MathErrorType::Domain},
    {"sin(inf)", [] { return calc::sin(inf); }, "sin", inf, 0.0, MathErrorType::Domain},
    {"sqrt(inf)", [] { return calc::sqrt(inf); }, "sqrt", inf, 0.0, MathErrorType::Overflow},
    {"sqrt(nan)", [] { return calc::sqrt(nan); }, "sqrt", nan, 0.0, MathErrorType::Domain},
};

void ExpectSameArgument(double actual, double expected, const char* call) {
  if (std::isnan(expected))
    EXPECT_TRUE(std::isnan(actual)) << call;
  else
    EXPECT_EQ(actual, expected) << call;
}

// Each error calls the hook once and gives 1.0, inside a calculation scope or outside one.
TEST_F(SysCalcMath, DomainErrorWarnsAndGivesOne) {
  for (const bool inScope : {false, true}) {
    for (const ErrorCase& c : kErrorCases) {
      calls_.clear();
      double result = 0.0;
      try {
        if (inScope) {
          Scope scope;
          result = c.run();
        } else {
          result = c.run();
        }
      } catch (const Fault& fault) {
        ADD_FAILURE() << c.call << " faulted: " << fault.what();
      }
      EXPECT_EQ(result, 1.0) << c.call;
      ASSERT_EQ(calls_.size(), 1u) << c.call;
      const MathError& error = calls_[0].error;
      EXPECT_STREQ(error.function, c.function) << c.call;
      ExpectSameArgument(error.arg1, c.arg1, c.call);
      ExpectSameArgument(error.arg2, c.arg2, c.call);
      EXPECT_EQ(error.type, c.type) << c.call;
      // The hook runs with the traps suspended: it may show a window.
      EXPECT_FALSE(calls_[0].trapsArmed) << c.call;
      EXPECT_EQ(calls_[0].divisionByZero, inf) << c.call;
    }
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST_F(SysCalcMath, ValidArgumentsGiveTheStandardResults) {
  struct Case {
    const char* call;
    double actual;
    double expected;
  };
  const Case cases[] = {
      {"sqrt(2.0)", calc::sqrt(2.0), std::sqrt(Runtime(2.0))},
      {"sqrt(2.0f)", calc::sqrt(2.0f), std::sqrt(Runtime(2.0f))},
      {"sqrt(0.0)", calc::sqrt(0.0), 0.0},
      {"log(1.0)", calc::log(1.0), 0.0},
      {"log10(1000.0f)", calc::log10(1000.0f), std::log10(Runtime(1000.0f))},
      {"acos(1.0)", calc::acos(1.0), 0.0},
      {"asin(-1.0f)", calc::asin(-1.0f), std::asin(Runtime(-1.0f))},
      {"atan2(1.0, -1.0)", calc::atan2(1.0, -1.0), std::atan2(Runtime(1.0), -1.0)},
      {"atan(1e30)", calc::atan(1e30), std::atan(Runtime(1e30))},
      {"pow(2.0f, 3)", calc::pow(2.0f, 3), 8.0},
      {"pow(-8.0, 3.0)", calc::pow(-8.0, 3.0), -512.0},
      {"pow(0.0, 0.0)", calc::pow(0.0, 0.0), 1.0},
      {"pow(1.1f, 0.5f)", calc::pow(1.1f, 0.5f), std::pow(Runtime(1.1f), 0.5f)},
      {"exp(-1000.0)", calc::exp(-1000.0), 0.0},  // an underflow is no error
      {"sin(0.5f)", calc::sin(0.5f), std::sin(Runtime(0.5f))},
      {"cos(3)", calc::cos(3), std::cos(Runtime(3.0))},
      {"tan(0.7)", calc::tan(0.7), std::tan(Runtime(0.7))},
      {"sinh(2.0)", calc::sinh(2.0), std::sinh(Runtime(2.0))},
      {"fmod(7.5, 2.0)", calc::fmod(7.5, 2.0), 1.5},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.call;
  EXPECT_TRUE(calls_.empty());
}

// The verification goes on after the warning, and its traps are still armed afterwards.
TEST_F(SysCalcMath, CalculationGoesOnAfterTheWarning) {
  bool wentOn = false;
  try {
    Scope scope;
    const float root = calc::sqrt(-1.0f);
    const float usage = 2.0f * root;
    wentOn = true;
    EXPECT_EQ(usage, 2.0f);
    EXPECT_TRUE(Scope::Active());
    EXPECT_EQ(std::fetestexcept(FE_INVALID), 0);
    const double q = 1.0 / zeroD;
    ADD_FAILURE() << q;
  } catch (const Fault& fault) {
    EXPECT_EQ(fault.kind(), FaultKind::DivisionByZero);
  }
  EXPECT_TRUE(wentOn);
  EXPECT_EQ(calls_.size(), 1u);
}

TEST(SysCalcMathDefault, WithoutAHookTheErrorStillGivesOne) {
  MathErrorHook previous = SetMathErrorHook(nullptr);
  EXPECT_EQ(calc::sqrt(-2.0), 1.0);
  SetMathErrorHook(std::move(previous));
}

TEST(SysCalcMathDefault, WarningText) {
  EXPECT_STREQ(kMathErrorMessage,
               "Ocorreu um erro durante os cálculos, a verificação irá prosseguir, mas poderão ser\n"
               "gerados resultados inconsistentes. Reveja os valores da janela de entrada e volte a\n"
               "verificar, caso o erro persista entre em contato com o suporte.");
  EXPECT_STREQ(kMathErrorCaption, "Atenção");
}

}  // namespace
}  // namespace pelvarn::sys::calc
