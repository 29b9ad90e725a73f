#include "game/services/ads_controller.h"

#include "engine/content/registry.h"
#include "game/core/object_pooling.h"
#include "game/services/my_remote_config.h"

namespace tarnwick {

REGISTER(AdsController);
REGISTER(MyRemoteConfig);

void AdsController::Start() { ObjectPooling::AdsController = this; }
void MyRemoteConfig::Start() { ObjectPooling::RemoteConfig = this; }

}  // namespace tarnwick
