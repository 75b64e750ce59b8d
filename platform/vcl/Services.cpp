#include "platform/vcl/Services.h"

#include <cstdio>

#include "platform/vcl/ScriptedServices.h"

namespace pelvarn::vcl {
namespace {

TServices* installed = nullptr;

// Used while no services are installed: answers safely and says so on standard error.
ScriptedServices& DefaultServices() {
  static ScriptedServices* services = [] {
    auto* s = new ScriptedServices(false);
    s->SetFailureHandler([](const std::string& message) {
      std::fprintf(stderr, "pelvarn: no services installed: %s\n", message.c_str());
    });
    return s;
  }();
  return *services;
}

}  // namespace

TServices& Services() { return installed ? *installed : DefaultServices(); }

void SetServices(TServices* services) { installed = services; }

}  // namespace pelvarn::vcl
