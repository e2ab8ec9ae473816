#include "toolkit/Capture.h"

#include "app/HostContract.h"
#include "app/SharedState.h"
#include "app/demoClass.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace velvetine {

bool saveCapture(const Node& subject, std::string_view fileName, Alpha alpha,
                 const std::vector<Node*>& leftOut) {
    textures().releaseUnused(); // Makes room: a capture takes several megabytes.
    const auto capture = RenderTexture::create();
    for (Node* node : leftOut) {
        node->setVisible(false);
    }
    capture->paint(subject);
    for (Node* node : leftOut) {
        node->setVisible(true);
    }
    return capture->savePng(writablePath(fileName), alpha);
}

void shareScreenshot(const Layer& screen, const std::vector<Node*>& leftOut) {
    // The banner squeezes the scene, whose transform a capture of the screen leaves out.
    const bool saved = saveCapture(screen, picture_file::kShared, Alpha::Drop, leftOut);
    director().runningScene()->setScaleY(ScalePixels / 100);
    if (saved) {
        demoClass::Open_Share_Sheet();
    }
}

} // namespace velvetine
