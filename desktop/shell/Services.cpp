/*
 * Builds the shell's services as one owning list. A service's constructor defines its methods on
 * the shell, so being made here is what lets the game call it.
 */
#include "desktop/shell/Services.h"

#include "desktop/shell/AlarmService.h"
#include "desktop/shell/AnalyticsService.h"
#include "desktop/shell/AppStoreService.h"
#include "desktop/shell/BillingService.h"
#include "desktop/shell/GameCenterService.h"
#include "desktop/shell/LogService.h"
#include "desktop/shell/PushTagService.h"
#include "desktop/shell/SignInService.h"
#include "desktop/shell/SystemService.h"

namespace desktop {

// Runs inside the Shell's constructor, before the list is stored there, so a service's constructor
// can use the context but cannot find another service through service(). The defined methods may
// capture a service's address, which unique_ptr keeps stable while the list grows.
std::vector<std::unique_ptr<Service>> makeServices(Shell& shell) {
    std::vector<std::unique_ptr<Service>> services;
    services.push_back(std::make_unique<AlarmService>(shell));
    services.push_back(std::make_unique<AnalyticsService>(shell));
    services.push_back(std::make_unique<AppStoreService>(shell));
    services.push_back(std::make_unique<BillingService>(shell));
    services.push_back(std::make_unique<GameCenterService>(shell));
    services.push_back(std::make_unique<LogService>(shell));
    services.push_back(std::make_unique<PushTagService>(shell));
    services.push_back(std::make_unique<SignInService>(shell));
    services.push_back(std::make_unique<SystemService>(shell));
    return services;
}

} // namespace desktop
