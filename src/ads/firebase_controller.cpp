// FirebaseController: dependency check on a worker, collection switches, events and crash-report tests.
#include "ads/firebase_controller.h"

#include <stdexcept>

#include "platform/engine/log.h"

using tp::Log;
using namespace tp::services;

namespace ads {

void FirebaseController::Start() {
  Log::Info("FirebaseController Start");
  // The continuation runs on the check's worker thread; it only writes `app` and the two atomics, and
  // OnDestroy joins the worker before this component goes.
  check_ = Analytics::CheckAndFixDependenciesAsync([this](DependencyStatus status) {
    Log::Info(std::string("Firebase dependency status=") + DependencyStatusName(status));
    if (status != DependencyStatus::Available) {
      Log::Info("firebase dependency not available");
      Log::Error(std::string("Could not resolve all Firebase dependencies: ") + DependencyStatusName(status));
      return;
    }
    Log::Info("firebase dependency available");
    app = Analytics::DefaultInstance();
    InitializeFirebase();
  });
}

void FirebaseController::InitializeFirebase() {
  Log::Info("------ InitializeFirebase");
  isFirebaseInit.store(InitResult::Success);
  try {
    Analytics::SetAnalyticsCollectionEnabled(true);
    Analytics::SetCrashCollectionEnabled(true);
    IsFirebaseInitialized.store(true, std::memory_order_release);
  } catch (const std::exception& e) {
    Log::Info(std::string("Firebase Init Exception=") + e.what());
    LogFirebaseEvent("Firebase_Init_Error", "", "");  // dropped: collection is not on
  }
}

void FirebaseController::LogFirebaseEvent(const std::string& _log, const std::string& paramname,
                                          const std::string& value) {
  bool on = IsFirebaseInitialized.load(std::memory_order_acquire);
  Log::Info(std::string("------ LogFirebaseEvent IsFirebaseInitialized=") + (on ? "True" : "False"));
  if (!on) return;
  try {
    Analytics::LogEvent(_log, std::vector<Parameter>{{paramname, value}});
  } catch (const std::exception& e) {
    Log::Info(std::string("----- FireBaseException___") + e.what());
  }
}

void FirebaseController::LogCaughtException() {
  Log::Info("Catching an logging an exception.");
  try {
    throw std::logic_error("This exception should be caught");
  } catch (const std::logic_error& e) {
    Analytics::LogException("InvalidOperationException", e.what(), false);
  }
}

}  // namespace ads
