// The face maker's pictures made from templates (FaceArt.h) and its catalogue:
// the pieces, the dialogs' pictures and the "INI " resource that lists the
// pieces, all into the face archive. A picture whose texts did not change since
// the last build is not rebuilt.
#include "tools/mkdata/FaceArt.h"
#include "tools/mkdata/Mkdata.h"

namespace mkdata {
namespace {

// Raise when the way these pictures are built changes, so that all are rebuilt.
const char* const FACE_ART_RULES = "face art rules 2";

bool BuildCatalogue(const Context& ctx) {
    const std::string text = faceart::CatalogueText();
    const fs::path out =
        ctx.Staging(faceart::kArchive) / (std::to_string(faceart::kCatalogueNumber) + ".INI");
    Stamp stamp(ctx, "faceart/catalogue");
    stamp.AddText(text);
    if (stamp.UpToDate() && fs::exists(out)) return true;
    if (!WriteFileAtomic(out, text.data(), text.size())) return false;
    stamp.Commit();
    return true;
}

bool RunFaceArt(const Context& ctx) {
    std::vector<shellart::Picture> all = faceart::PartPictures();
    for (shellart::Picture& p : faceart::DialogPictures())
        all.push_back(std::move(p));
    return shellart::BuildTemplatePictures(ctx, all, "faceart", "face art", FACE_ART_RULES) &&
           BuildCatalogue(ctx);
}

Registrar faceart("face art", 23, &RunFaceArt);

} // namespace
} // namespace mkdata
