#pragma once

#include "screens/BaseScreen.h"

namespace velmora {

/// The last step before Home: it deletes the caches of earlier versions and loads the selected brand's
/// pictures into a new app asset store. It draws nothing.
class InitApp : public BaseScreen
{
public:
    InitApp();

private:
    void build() override;
    void loadAssets();
    void loadExternalImagesCompleted(std::shared_ptr<AssetStore> store);
    void loadFailed(const QString& filename);
    void initAppComplete();
};

} // namespace velmora
