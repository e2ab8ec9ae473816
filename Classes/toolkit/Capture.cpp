#include "toolkit/Capture.h"

#include "app/HostContract.h"
#include "app/demoClass.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"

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
    // The banner squeezes the scene, whose transform a capture of the screen leaves out. So the
    // scene needs no unsqueezing for it, and keeps whatever the banner did to it, or did not.
    if (saveCapture(screen, picture_file::kShared, Alpha::Drop, leftOut)) {
        demoClass::Open_Share_Sheet();
    }
}

} // namespace velvetine
