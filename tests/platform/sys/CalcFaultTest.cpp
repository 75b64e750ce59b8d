#include "platform/sys/CalcFault.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <thread>

#include "platform/sys/CalcMath.h"

namespace pelvarn::sys::calc {
namespace {

// Values the compiler cannot see through.
volatile double zeroD = 0.0;
volatile float zeroF = 0.0f;
volatile int zeroI = 0;
volatile float maxF = FLT_MAX;
volatile double maxD = DBL_MAX;
volatile double minusOneD = -1.0;
volatile double twoD = 2.0;

// Counts the destructors that ran while a fault unwound the frames.
struct Witness {
  int* destroyed;
  ~Witness() { ++*destroyed; }
};

// A formula three calls deep; `reached` records whether anything after the faulting operation ran.
template <class T>
__attribute__((noinline)) T Quotient(T a, T b, int* destroyed, bool* reached) {
  Witness w{destroyed};
  const T q = a / b;
  *reached = true;
  return q;
}
// UBSan would stop an integer division by zero before the processor traps it.
__attribute__((noinline, no_sanitize("integer-divide-by-zero"))) int Quotient(int a, int b, int* destroyed,
                                                                               bool* reached) {
  Witness w{destroyed};
  const int q = a / b;
  *reached = true;
  return q;
}
template <class T>
__attribute__((noinline)) T Product(T a, T b, int* destroyed, bool* reached) {
  Witness w{destroyed};
  const T p = a * b;
  *reached = true;
  return p;
}
template <class T, class F>
__attribute__((noinline)) T Middle(F step, int* destroyed, bool* reached) {
  Witness w{destroyed};
  const T value = step() + T(1);
  *reached = true;
  return value;
}
template <class T, class F>
__attribute__((noinline)) T Formula(F step, int* destroyed, bool* reached) {
  Witness w{destroyed};
  const T value = T(2) * Middle<T>(step, destroyed, reached);
  *reached = true;
  return value;
}

struct FaultCase {
  const char* name;
  std::function<double(int*, bool*)> run;  // the formula; the fault comes three frames down
  FaultKind expected;
};

const FaultCase kFaultCases[] = {
    {"double 1/0",
     [](int* d, bool* r) { return Formula<double>([=] { return Quotient<double>(1.0, zeroD, d, r); }, d, r); },
     FaultKind::DivisionByZero},
    {"float 1/0",
     [](int* d, bool* r) { return double(Formula<float>([=] { return Quotient<float>(1.0f, zeroF, d, r); }, d, r)); },
     FaultKind::DivisionByZero},
    {"int 1/0", [](int* d, bool* r) { return double(Formula<int>([=] { return Quotient(1, zeroI, d, r); }, d, r)); },
     FaultKind::DivisionByZero},
    {"double 0/0",
     [](int* d, bool* r) { return Formula<double>([=] { return Quotient<double>(zeroD, zeroD, d, r); }, d, r); },
     FaultKind::InvalidOperation},
    {"float 0/0",
     [](int* d, bool* r) { return double(Formula<float>([=] { return Quotient<float>(zeroF, zeroF, d, r); }, d, r)); },
     FaultKind::InvalidOperation},
    {"FLT_MAX*10",
     [](int* d, bool* r) { return double(Formula<float>([=] { return Product<float>(maxF, 10.0f, d, r); }, d, r)); },
     FaultKind::Overflow},
    {"DBL_MAX*10",
     [](int* d, bool* r) { return Formula<double>([=] { return Product<double>(maxD, 10.0, d, r); }, d, r); },
     FaultKind::Overflow},
};

TEST(SysCalcFault, FaultDeepInAFormulaEndsTheCalculationWithItsKind) {
  for (const FaultCase& c : kFaultCases) {
    int destroyed = 0;
    bool reached = false;
    bool caught = false;
    try {
      Scope scope;
      ASSERT_TRUE(scope.TrapsEnabled());
      EXPECT_TRUE(Scope::Active());
      const double value = c.run(&destroyed, &reached);
      ADD_FAILURE() << c.name << ": no fault, value " << value;
    } catch (const Fault& fault) {
      caught = true;
      EXPECT_EQ(fault.kind(), c.expected) << c.name << ": " << fault.what();
    }
    EXPECT_TRUE(caught) << c.name;
    EXPECT_FALSE(reached) << c.name << ": code after the fault ran";
    EXPECT_EQ(destroyed, 3) << c.name << ": destructors of the unwound frames";
    EXPECT_FALSE(Scope::Active());
  }
}

// A trap inside the C library (the standard functions instead of the checked ones) cannot be
// unwound; it is held back and raised at the next check point of the calculation, never a crash.
TEST(SysCalcFault, TrapInTheCLibraryIsRaisedAtTheNextCheckPoint) {
  struct Case {
    const char* name;
    std::function<void(bool*)> run;  // sets its flag when the code after the foreign call ran
    FaultKind expected;
  };
  const Case cases[] = {
      {"std::log(0) then calc::sqrt",
       [](bool* after) {
         const double l = std::log(double(zeroD));
         *after = true;
         const double r = calc::sqrt(4.0);  // the check point
         ADD_FAILURE() << l << r;
       },
       FaultKind::DivisionByZero},
      {"std::acos(2) then RequireFinite",
       [](bool* after) {
         const float a = std::acos(2.0f + float(zeroD));
         *after = true;
         RequireFinite(a);
         ADD_FAILURE() << a;
       },
       FaultKind::InvalidOperation},
      {"std::pow(10, 400) then end of scope",
       [](bool* after) {
         const double p = std::pow(10.0 + zeroD, 400.0);
         *after = true;
         (void)p;
       },
       FaultKind::Overflow},
  };
  for (const Case& c : cases) {
    bool after = false;
    bool caught = false;
    try {
      Scope scope;
      c.run(&after);
    } catch (const Fault& fault) {
      caught = true;
      EXPECT_EQ(fault.kind(), c.expected) << c.name;
    }
    EXPECT_TRUE(caught) << c.name;
    EXPECT_TRUE(after) << c.name;
    EXPECT_EQ(fegetexcept(), 0) << c.name;
    std::feclearexcept(FE_ALL_EXCEPT);
  }
  // Raised at the check point, the fault leaves the traps armed for a catch inside the scope.
  try {
    Scope scope;
    try {
      const double l = std::log(double(zeroD));
      ThrowHeldBackFault();
      ADD_FAILURE() << l;
    } catch (const Fault& fault) {
      EXPECT_EQ(fault.kind(), FaultKind::DivisionByZero);
    }
    const double q = 1.0 / zeroD;
    ADD_FAILURE() << q;
  } catch (const Fault& fault) {
    EXPECT_EQ(fault.kind(), FaultKind::DivisionByZero);
  }
}

bool SameHandler(const struct sigaction& a, const struct sigaction& b) {
  return (a.sa_flags & SA_SIGINFO) == (b.sa_flags & SA_SIGINFO) &&
         ((a.sa_flags & SA_SIGINFO) ? a.sa_sigaction == b.sa_sigaction : a.sa_handler == b.sa_handler);
}

// Rounding, flags, enabled traps and the SIGFPE handler are the caller's again after the scope,
// whether it ended normally or by a fault; outside it a division by zero is inf, without a trap.
TEST(SysCalcFault, RestoresTheCallersEnvironment) {
  for (const bool byFault : {false, true}) {
    std::fesetround(FE_UPWARD);
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_INEXACT);
    struct sigaction before {};
    sigaction(SIGFPE, nullptr, &before);
    try {
      Scope scope;
      EXPECT_EQ(std::fetestexcept(FE_INEXACT), 0);  // the scope starts with clean flags
      const double q = 1.0 / (byFault ? zeroD : twoD);
      if (byFault) ADD_FAILURE() << q;
    } catch (const Fault&) {
      EXPECT_TRUE(byFault);
    }
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_INEXACT);
    EXPECT_EQ(fegetexcept(), 0);
    struct sigaction after {};
    sigaction(SIGFPE, nullptr, &after);
    EXPECT_TRUE(SameHandler(before, after));
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(1.0 / zeroD, std::numeric_limits<double>::infinity());
    EXPECT_EQ(1.0f / zeroF, std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(zeroD / zeroD));
    std::feclearexcept(FE_ALL_EXCEPT);
  }
}

TEST(SysCalcFault, NestedScopes) {
  bool outerFault = false;
  try {
    Scope outer;
    // An inner scope that ends normally leaves the outer one armed.
    { Scope inner; }
    EXPECT_TRUE(Scope::Active());
    // A fault of the inner scope, caught inside the outer one.
    try {
      Scope inner;
      const double q = zeroD / zeroD;
      ADD_FAILURE() << q;
    } catch (const Fault& fault) {
      EXPECT_EQ(fault.kind(), FaultKind::InvalidOperation);
    }
    EXPECT_TRUE(Scope::Active());
    // A fault caught inside its own scope: the traps stay armed for the rest of it.
    try {
      const float p = maxF * 10.0f;
      ADD_FAILURE() << p;
    } catch (const Fault& fault) {
      EXPECT_EQ(fault.kind(), FaultKind::Overflow);
    }
    const double q = 1.0 / zeroD;
    ADD_FAILURE() << q;
  } catch (const Fault& fault) {
    outerFault = true;
    EXPECT_EQ(fault.kind(), FaultKind::DivisionByZero);
  }
  EXPECT_TRUE(outerFault);
  EXPECT_FALSE(Scope::Active());
  EXPECT_EQ(fegetexcept(), 0);
}

// What a message box inside a calculation runs: no trap, nothing left behind.
TEST(SysCalcFault, SuspendedTrapsLetForeignCodeRun) {
  try {
    Scope scope;
    {
      SuspendTraps suspended;
      EXPECT_FALSE(Scope::Active());
      EXPECT_EQ(1.0 / zeroD, std::numeric_limits<double>::infinity());
      EXPECT_TRUE(std::isnan(zeroF / zeroF));
    }
    EXPECT_TRUE(Scope::Active());
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID), 0);
    const double q = 1.0 / zeroD;
    ADD_FAILURE() << q;
  } catch (const Fault& fault) {
    EXPECT_EQ(fault.kind(), FaultKind::DivisionByZero);
  }
}

// Traps belong to the thread that opened the scope.
TEST(SysCalcFault, ScopesArePerThread) {
  std::atomic<int> step{0};
  FaultKind workerKind = FaultKind::Other;
  std::thread worker([&] {
    try {
      Scope scope;
      step = 1;
      while (step != 2) std::this_thread::yield();
      const double q = 1.0 / zeroD;
      ADD_FAILURE() << q;
    } catch (const Fault& fault) {
      workerKind = fault.kind();
    }
  });
  while (step != 1) std::this_thread::yield();
  EXPECT_FALSE(Scope::Active());
  EXPECT_EQ(1.0 / zeroD, std::numeric_limits<double>::infinity());  // this thread is not in a scope
  step = 2;
  worker.join();
  EXPECT_EQ(workerKind, FaultKind::DivisionByZero);
  std::feclearexcept(FE_ALL_EXCEPT);
}

// A SIGFPE sent by a process (kill, raise) is no trap: it is never thrown from whatever code it
// interrupted, and ends the program as it would have without the scope.
TEST(SysCalcFaultDeathTest, SignalSentFromOutsideIsNoFault) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        try {
          Scope scope;
          ::raise(SIGFPE);
        } catch (const Fault&) {
        }
        std::_Exit(0);
      },
      "");
}

TEST(SysCalcFault, MessageNamesTheConnectionTypeAndTheProgressCode) {
  struct Case {
    FaultKind kind;
    int type;
    int progress;
    std::string expected;
  };
  const std::string other =
      "Devido a uma conbinação inválida de valores ocorreu um erro fatal durante a verificação.\n"
      "Por favor reveja os valores inseridos antes de voltar a verificar a ligação.\n\nCódigo do erro ";
  const Case cases[] = {
      {FaultKind::DivisionByZero, 50, 31,
       "Ocorreu uma divisão por zero que resultou em um valor inválido e esta condição não é aceita.\n"
       "Por favor reveja os valores inseridos antes de voltar a verificar a ligação.\n\nCódigo do erro 50-31"},
      {FaultKind::AccessViolation, 3, 0, "Acesso indevido a memória.\n\nCódigo do erro 3-0"},
      {FaultKind::InvalidOperation, 13, 9929, other + "13-9929"},
      {FaultKind::Overflow, 7, 2, other + "7-2"},
      {FaultKind::Other, 51, -1, other + "51--1"},
  };
  for (const Case& c : cases) EXPECT_EQ(FaultMessage(c.kind, c.type, c.progress), c.expected);
  EXPECT_STREQ(kFaultCaption, "KXN");
}

TEST(SysCalcFault, RequireFiniteGuardsWhatIsWritten) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(RequireFinite(2.5), 2.5);
  EXPECT_EQ(RequireFinite(-0.0f), 0.0f);
  EXPECT_EQ(RequireFinite(DBL_MAX), DBL_MAX);
  struct Case {
    double value;
    FaultKind kind;
  };
  for (const Case& c : {Case{inf, FaultKind::Overflow}, Case{-inf, FaultKind::Overflow},
                        Case{nan, FaultKind::InvalidOperation}}) {
    for (const bool asFloat : {false, true}) {
      try {
        if (asFloat)
          RequireFinite(static_cast<float>(c.value));
        else
          RequireFinite(c.value);
        ADD_FAILURE() << c.value << " passed";
      } catch (const Fault& fault) {
        EXPECT_EQ(fault.kind(), c.kind) << c.value;
      }
    }
  }
}

}  // namespace
}  // namespace pelvarn::sys::calc
