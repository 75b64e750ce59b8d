#include "platform/sys/CalcFault.h"

#include <link.h>
#include <signal.h>
#include <ucontext.h>

#include <cstdint>
#include <mutex>

namespace pelvarn::sys::calc {

// Lets the signal handler reach the scope's armed environment.
struct ScopeAccess {
  static const std::fenv_t& ArmedEnvironment(const Scope& scope) { return scope.calcEnv_; }
  static volatile int& HeldBack(Scope& scope) { return scope.heldBack_; }
};

namespace {

constexpr int kTrappedExceptions = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

// The innermost armed scope of this thread; none outside scopes and while traps are suspended.
thread_local Scope* innermostScope = nullptr;

std::mutex handlerMutex;
int scopesUsingHandler = 0;  // scopes of all threads that rely on the handler
struct sigaction previousHandler {};

// The executable code of the module this file is linked into, where the calculations are: a trap
// there can be unwound, a trap anywhere else (the C library) cannot.
struct CodeRange {
  std::uintptr_t begin;
  std::uintptr_t end;
};
CodeRange ownCode[16];
int ownCodeRanges = 0;  // set once, under handlerMutex, before the handler is first installed

void OnFloatingPointTrap(int sig, siginfo_t* info, void* context);

void FindOwnCode() {
  if (ownCodeRanges > 0) return;
  ::dl_iterate_phdr(
      [](dl_phdr_info* module, size_t, void*) {
        const auto anchor = reinterpret_cast<std::uintptr_t>(&OnFloatingPointTrap);
        bool ours = false;
        for (int i = 0; i < module->dlpi_phnum; ++i) {
          const ElfW(Phdr)& segment = module->dlpi_phdr[i];
          const std::uintptr_t begin = module->dlpi_addr + segment.p_vaddr;
          if (segment.p_type == PT_LOAD && anchor >= begin && anchor < begin + segment.p_memsz) ours = true;
        }
        if (!ours) return 0;
        for (int i = 0; i < module->dlpi_phnum && ownCodeRanges < 16; ++i) {
          const ElfW(Phdr)& segment = module->dlpi_phdr[i];
          if (segment.p_type != PT_LOAD || (segment.p_flags & PF_X) == 0) continue;
          const std::uintptr_t begin = module->dlpi_addr + segment.p_vaddr;
          ownCode[ownCodeRanges++] = {begin, begin + segment.p_memsz};
        }
        return 1;
      },
      nullptr);
}

bool IsOwnCode(const void* address) {
  const auto pc = reinterpret_cast<std::uintptr_t>(address);
  for (int i = 0; i < ownCodeRanges; ++i)
    if (pc >= ownCode[i].begin && pc < ownCode[i].end) return true;
  return false;
}

// Lets the interrupted foreign function finish: the traps are masked and the exception flags
// cleared in the state the kernel puts back when the handler returns.
bool LetForeignCodeFinish(void* context) {
#if defined(__x86_64__)
  auto* machine = static_cast<ucontext_t*>(context);
  if (machine == nullptr || machine->uc_mcontext.fpregs == nullptr) return false;
  auto* fp = machine->uc_mcontext.fpregs;
  fp->mxcsr = (fp->mxcsr | 0x1f80u) & ~0x3fu;           // SSE: mask all, clear flags
  fp->cwd = static_cast<std::uint16_t>(fp->cwd | 0x3f);  // x87: mask all
  fp->swd = static_cast<std::uint16_t>(fp->swd & ~0x80ff);  // x87: clear flags, summary and busy
  return true;
#else
  (void)context;
  return false;
#endif
}

FaultKind KindOfTrap(int code) {
  switch (code) {
    case FPE_FLTDIV:
    case FPE_INTDIV:
      return FaultKind::DivisionByZero;
    case FPE_FLTINV:
      return FaultKind::InvalidOperation;
    case FPE_FLTOVF:
    case FPE_INTOVF:
      return FaultKind::Overflow;
    default:
      return FaultKind::Other;
  }
}

// A SIGFPE that is no trap of a calculation goes where it would have gone without us.
void PassOn(int sig, siginfo_t* info, void* context) {
  const struct sigaction previous = previousHandler;
  if (previous.sa_flags & SA_SIGINFO) {
    if (previous.sa_sigaction != nullptr) previous.sa_sigaction(sig, info, context);
    return;
  }
  if (previous.sa_handler == SIG_IGN && info != nullptr && info->si_code <= 0) return;  // sent, not trapped
  if (previous.sa_handler == SIG_DFL || previous.sa_handler == SIG_IGN) {
    // A trap cannot be ignored: the default action ends the process, as it would have.
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    ::sigaction(sig, &defaultAction, nullptr);
    ::raise(sig);
    return;
  }
  previous.sa_handler(sig);
}

void OnFloatingPointTrap(int sig, siginfo_t* info, void* context) {
  Scope* scope = innermostScope;
  // si_code > 0: raised by the processor, not sent by kill() or raise().
  if (scope == nullptr || info == nullptr || info->si_code <= 0) {
    PassOn(sig, info, context);
    return;
  }
  const FaultKind kind = KindOfTrap(info->si_code);
  // An integer division cannot be finished with the traps off: it would trap again.
  const bool integer = info->si_code == FPE_INTDIV || info->si_code == FPE_INTOVF;
  if (!integer && !IsOwnCode(info->si_addr) && LetForeignCodeFinish(context)) {
    volatile int& held = ScopeAccess::HeldBack(*scope);
    if (held < 0) held = static_cast<int>(kind);
    return;
  }
  // The handler runs in the default environment the kernel gave it, and leaving by an exception
  // keeps that environment: arm the scope's traps again for whoever catches the fault inside it.
  std::fesetenv(&ScopeAccess::ArmedEnvironment(*scope));
  throw Fault(kind);
}

bool IsOurHandler(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) != 0 && action.sa_sigaction == &OnFloatingPointTrap;
}

// Puts our handler in place (again, in case somebody replaced it) and counts the scope.
bool AcquireHandler() {
  std::lock_guard lock(handlerMutex);
  FindOwnCode();
  struct sigaction ours {};
  ours.sa_sigaction = &OnFloatingPointTrap;
  // SA_NODEFER: the handler is left by an exception, never by sigreturn, so SIGFPE must not stay
  // blocked after it (a trap while blocked would kill the process).
  ours.sa_flags = SA_SIGINFO | SA_NODEFER;
  sigemptyset(&ours.sa_mask);
  struct sigaction before {};
  if (::sigaction(SIGFPE, &ours, &before) != 0) return false;
  struct sigaction now {};
  if (::sigaction(SIGFPE, nullptr, &now) != 0 || !IsOurHandler(now)) return false;  // refused
  if (scopesUsingHandler == 0 && !IsOurHandler(before)) previousHandler = before;
  ++scopesUsingHandler;
  return true;
}

void ReleaseHandler() {
  std::lock_guard lock(handlerMutex);
  if (--scopesUsingHandler == 0) ::sigaction(SIGFPE, &previousHandler, nullptr);
}

constexpr const char* kDivisionByZeroText =
    "Ocorreu uma divisão por zero que resultou em um valor inválido e esta condição não é aceita.\n"
    "Por favor reveja os valores inseridos antes de voltar a verificar a ligação.\n\nCódigo do erro ";
constexpr const char* kAccessViolationText = "Acesso indevido a memória.\n\nCódigo do erro ";
constexpr const char* kOtherFaultText =
    "Devido a uma conbinação inválida de valores ocorreu um erro fatal durante a verificação.\n"
    "Por favor reveja os valores inseridos antes de voltar a verificar a ligação.\n\nCódigo do erro ";

}  // namespace

const char* Fault::what() const noexcept {
  switch (kind_) {
    case FaultKind::DivisionByZero:
      return "division by zero";
    case FaultKind::InvalidOperation:
      return "invalid floating-point operation";
    case FaultKind::Overflow:
      return "overflow";
    case FaultKind::AccessViolation:
      return "memory access violation";
    case FaultKind::Other:
      break;
  }
  return "calculation fault";
}

std::string FaultMessage(FaultKind kind, int connectionType, int progressCode) {
  const char* text = kind == FaultKind::DivisionByZero    ? kDivisionByZeroText
                     : kind == FaultKind::AccessViolation ? kAccessViolationText
                                                          : kOtherFaultText;
  return text + std::to_string(connectionType) + "-" + std::to_string(progressCode);
}

Scope::Scope() : uncaughtAtStart_(std::uncaught_exceptions()) {
  std::fegetenv(&savedEnv_);
  if (!AcquireHandler()) return;
  std::feclearexcept(FE_ALL_EXCEPT);
  fedisableexcept(FE_ALL_EXCEPT);
  if (feenableexcept(kTrappedExceptions) == -1) {
    std::fesetenv(&savedEnv_);
    ReleaseHandler();
    return;
  }
  std::fegetenv(&calcEnv_);
  outer_ = innermostScope;
  innermostScope = this;
  trapsEnabled_ = true;
}

Scope::~Scope() noexcept(false) {
  if (!trapsEnabled_) return;
  innermostScope = outer_;
  std::fesetenv(&savedEnv_);
  ReleaseHandler();
  if (heldBack_ >= 0 && std::uncaught_exceptions() == uncaughtAtStart_)
    throw Fault(static_cast<FaultKind>(heldBack_));
}

void ThrowHeldBackFault() {
  Scope* scope = innermostScope;
  if (scope == nullptr || ScopeAccess::HeldBack(*scope) < 0) return;
  volatile int& held = ScopeAccess::HeldBack(*scope);
  const auto kind = static_cast<FaultKind>(held);
  held = -1;
  std::fesetenv(&ScopeAccess::ArmedEnvironment(*scope));  // the foreign trap left them off
  throw Fault(kind);
}

bool Scope::Active() { return innermostScope != nullptr; }

SuspendTraps::SuspendTraps() : suspended_(innermostScope) {
  innermostScope = nullptr;
  std::feholdexcept(&savedEnv_);
}

SuspendTraps::~SuspendTraps() {
  std::fesetenv(&savedEnv_);
  innermostScope = suspended_;
}

}  // namespace pelvarn::sys::calc
