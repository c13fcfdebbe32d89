/*
 * Turns an XML scene into a binary list of objects, with a mesh library beside it when an object
 * uses a layer of the art. The walk is depth first: each element is read into a Model, spread into
 * one or more Copy values, and each copy is written and then followed by its own children. A
 * parent's record thus precedes those of its children, which refer to it by number. One random
 * stream serves the whole walk, so the order of reading and drawing is part of the result.
 */
#include "Tools/Baker/Base/Fail.h"
#include "Tools/Baker/Base/Files.h"
#include "Tools/Baker/Base/Random.h"
#include "Tools/Baker/Commands/Commands.h"
#include "Tools/Baker/Scene/Curve.h"
#include "Tools/Baker/Scene/MeshLibrary.h"

#include <algorithm>
#include <numbers>

namespace baker {
namespace {

constexpr const char* kNoMesh = "null";
constexpr int kMostCopies = 200;

/// An <Object> element as read, before it is copied.
struct Model {
    std::string name;
    std::string mesh = kNoMesh;
    bool isAdditive = false;
    Point pivot;
    Point place;
    Curve x{0};
    Curve y{0};
    Curve degrees{0};
    Curve scaleX{1};
    Curve scaleY{1};
    Curve alpha{1};
};

/// Where one copy of an object stands and how its clock runs. Its children share the clock.
struct Copy {
    Point place;
    double size = 1;
    double slowness = 1;
    double startSeconds = 0;
};

struct Parent {
    size_t number = 0; ///< Counted from 1; 0 is the scene itself.
    Point pivot;
    Copy copy;
};

Curve CurveOf(const Settings& object, const std::string& name, const Curve& fallback) {
    return object.Has(name) ? Curve(object.Text(name), object.Where()) : fallback;
}

// Draws the copies' differences in a fixed order: place, size, slowness, head start. Slowness
// multiplies down the tree, so a parent's 2 and a child's 1.5 give 3, and a head start is taken
// off the parent's start. Size is not passed on here.
std::vector<Copy> CopiesOf(const Settings& object, Point place, const Copy& clock, Random& random) {
    const int count = object.Has("count") ? object.Integer("count", 1, kMostCopies) : 1;
    const Point step = object.Pair("step", {});
    const Point spread = object.Pair("spread", {});
    const Range size = object.Span("size", {1, 1});
    const Range slowness = object.Span("slowness", {1, 1});
    const Range headStart = object.Span("head-start", {0, 0});
    if (std::min({size.low, size.high, slowness.low, slowness.high}) <= 0) {
        Fail(object.Where(), "'size' and 'slowness' must be above 0");
    }
    std::vector<Copy> copies(static_cast<size_t>(count));
    for (Copy& copy : copies) {
        // The random offset goes into the copy and not into `place`, so it does not add up from
        // copy to copy. From x 5 with a step of 10 the copies stand around 5, 15 and 25.
        copy.place = place + Point{random.Around(spread.x), random.Around(spread.y)};
        copy.size = random.Within(size);
        copy.slowness = clock.slowness * random.Within(slowness);
        copy.startSeconds = clock.startSeconds - random.Within(headStart);
        place = place + step;
    }
    return copies;
}

class SceneBaker {
public:
    SceneBaker(const Job& job, const Settings& scene)
        : mName(job.output.stem().string()), mRandom(SeededBy(scene)), mLibrary(LoadArt(job, scene)) {}

    // Runs once per copy of the parent, so a child with 2 copies under a parent with 3 gives 6
    // records, and each run draws its own random values.
    void AddChildren(Element& element, const Parent& parent) {
        for (Element* child : ChildrenOf(element)) {
            if (!IsNamed(*child, "Object")) {
                Fail(OriginOf(*child), "a scene holds only <Object> elements");
            }
            const Settings object = AttributesOf(*child);
            const Model model = ReadModel(object, parent);
            // Places are written relative to the parent's pivot: an object at (120, 80) under a
            // pivot of (100, 50) gets (20, 30).
            const std::vector<Copy> copies = CopiesOf(object, model.place - parent.pivot, parent.copy, mRandom);
            // Must follow ReadModel and CopiesOf, which both read attributes of this element.
            object.RejectUnread();
            for (const Copy& copy : copies) {
                WriteObject(model, copy, parent.number);
                // WriteObject has just raised the count, so it is now the number of the copy that
                // was written.
                AddChildren(*child, {mObjectCount, model.pivot, copy});
            }
        }
    }

    void Save(const std::filesystem::path& path, double seconds) const {
        if (mHasMeshes) {
            mLibrary.Save(std::filesystem::path(path).replace_extension(".lib"));
        }
        // The header holds the object count, which is known only after the walk; the records
        // therefore wait in mObjects and are appended here.
        ByteWriter header;
        header.String(mName);
        header.F32(0);
        header.F32(seconds);
        header.U32(mObjectCount);
        WriteFile(path, header.Bytes() + mObjects.Bytes());
    }

private:
    // The path of the art is relative to the scene's folder. A scene without art gets a library
    // without layers.
    static std::vector<Layer> LoadArt(const Job& job, const Settings& scene) {
        if (!scene.Has("art")) {
            return {};
        }
        SvgDocument art(job.source.parent_path() / scene.Text("art"));
        return RenderLayers(art);
    }

    Model ReadModel(const Settings& object, const Parent& parent) {
        Model model;
        if (object.Has("layer")) {
            const size_t layer = mLibrary.FindLayer(object.Text("layer"), object.Where());
            const Rect& area = mLibrary.AreaOf(layer);
            model.pivot = object.Pair("pivot", {area.x + area.width / 2.0, area.y + area.height / 2.0});
            model.mesh = mLibrary.MeshFor(layer, model.pivot);
            mHasMeshes = true;
        } else {
            // An object without a layer takes over its parent's pivot and, unless "at" says
            // otherwise, stands exactly on it.
            model.pivot = object.Pair("pivot", parent.pivot);
        }
        const std::string blend = object.Text("blend", "normal");
        if (blend != "normal" && blend != "add") {
            Fail(object.Where(), "the blend is either 'normal' or 'add'");
        }
        model.isAdditive = blend == "add";
        model.name = object.Text("name", object.Text("layer", ""));
        model.place = object.Pair("at", model.pivot);
        model.x = CurveOf(object, "x", model.x);
        model.y = CurveOf(object, "y", model.y);
        model.degrees = CurveOf(object, "turn", model.degrees);
        // The more specific attribute wins: a "scale" of 2 with a "scale-y" of 3 gives 2 across
        // and 3 down, and without any of them the scale stays 1.
        model.scaleX = CurveOf(object, "scale-x", CurveOf(object, "scale", model.scaleX));
        model.scaleY = CurveOf(object, "scale-y", CurveOf(object, "scale", model.scaleY));
        model.alpha = CurveOf(object, "alpha", model.alpha);
        return model;
    }

    // The order of the fields and of the ten curves below is the file's layout, so neither may
    // change alone.
    void WriteObject(const Model& model, const Copy& copy, size_t parentNumber) {
        mObjects.String(model.name);
        // A mesh is named together with its library, which Save stores under this same name; an
        // object without a mesh has kNoMesh in both fields.
        mObjects.String(model.mesh == kNoMesh ? kNoMesh : mName);
        mObjects.String(model.mesh);
        mObjects.U32(parentNumber);
        mObjects.U32(model.isAdditive ? 1 : 0);
        mObjects.U32(0); // Alpha is inherited.
        mObjects.U32(0); // No colour envelopes follow.
        const Curve z(0);
        const Curve heading(0);
        const Curve pitch(0);
        const Curve bank = model.degrees.Mapped(std::numbers::pi / 180, 0);
        const Curve scaleZ(1);
        // The file wants the opposite of alpha: 0.25 becomes a dissolve of 0.75.
        const Curve dissolve = model.alpha.Mapped(-1, 1);
        for (const Curve& curve :
             {model.x.Mapped(1, copy.place.x), model.y.Mapped(1, copy.place.y), z, heading, pitch, bank,
              model.scaleX.Mapped(copy.size, 0), model.scaleY.Mapped(copy.size, 0), scaleZ, dissolve}) {
            curve.Retimed(copy.slowness, copy.startSeconds).Write(mObjects);
        }
        ++mObjectCount;
    }

    std::string mName;
    Random mRandom;
    MeshLibrary mLibrary;
    bool mHasMeshes = false;
    ByteWriter mObjects;
    size_t mObjectCount = 0;
};

} // namespace

void BakeScene(const Job& job) {
    tinyxml2::XMLDocument document;
    Element& root = LoadXml(job.source, document);
    ResolveIncludes(root, job.source);
    const Settings scene = AttributesOf(root);
    const double seconds = scene.Number("seconds");
    const Point origin = scene.Pair("origin", {});
    // The constructor still reads from `scene`, such as its "art", so the check for unread
    // attributes comes after it.
    SceneBaker baker(job, scene);
    scene.RejectUnread();
    // The root is parent number 0, and its origin serves as the pivot from which the outermost
    // objects are measured.
    baker.AddChildren(root, {0, origin, {}});
    baker.Save(job.output, seconds);
}

} // namespace baker
