// FirebaseController: the bridge to the analytics and crash-report SDK. Its start-up check runs on a worker
// thread and switches collection on; events logged before that, or after a failed check, are dropped.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/services/analytics.h"

namespace ads {

class FirebaseController : public tp::Component {
 public:
  static inline tp::InstanceRef<FirebaseController> Instance;

  // Written by the check's worker before it publishes IsFirebaseInitialized; read on the main thread only
  // after the flag reads true.
  std::optional<tp::services::AnalyticsApp> app;
  // Set by the worker, read by the main thread each time an event is logged.
  std::atomic<bool> IsFirebaseInitialized{false};
  std::atomic<tp::services::InitResult> isFirebaseInit{tp::services::InitResult::FailedMissingDependency};
  std::string topic = "TestTopic";

  void OnEnable() override { Instance.Publish(this); }
  void OnDisable() override { Instance.Withdraw(this); }
  void Start() override;
  // Waits for a check still running: it writes into this component.
  void OnDestroy() override { check_.reset(); }

  void InitializeFirebase();
  void LogFirebaseEvent(const std::string& _log, const std::string& paramname, const std::string& value);
  void LogCaughtException();

  // The running dependency check (tests wait on it).
  const std::shared_ptr<tp::services::DependencyCheck>& dependencyCheck() const { return check_; }

 private:
  std::shared_ptr<tp::services::DependencyCheck> check_;
};

}  // namespace ads
