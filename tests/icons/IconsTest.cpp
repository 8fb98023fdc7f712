#include "icons/Icons.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/weapons/WeaponContent.h"
#include "content/world/WorldContent.h"
#include "icons/AheadQueue.h"
#include "icons/AtlasLayout.h"
#include "icons/IconKeys.h"
#include "icons/models/IconModels.h"
#include "icons/models/ShapesMadeAhead.h"
#include "icons/studio/IconStudio.h"
#include "icons/studio/StagedRender.h"
#include "meshes/art/ArtLibrary.h"
#include "platform/render/Light.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderStats.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "support/Picture.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Client {
namespace {

class IconsTest : public Testing::RenderTest {
protected:
    IconsTest() {
        RegisterWorldContent();
        RegisterWeaponContent();
        ArtLibrary::ForgetInstance();
        Icons::Forget();
    }
};

// The longer side of the box round the pixels that are more opaque than `alpha`.
int Extent(const IconStudio::Pixels& pixels, int size, int alpha) {
    std::optional<Rect> box;
    for (int i = 0; i < size * size; ++i) {
        const Rect pixel(i % size, std::floor(1.0f * i / size), 1, 1);
        if (pixels[i].A > alpha) box = Rect::Union(box.value_or(pixel), pixel);
    }
    return box ? ToInt(Max(box->Width, box->Height)) : 0;
}

Testing::Picture OnSlot(IconStudio::Pixels pixels, int size) {
    for (Color32& pixel : pixels) pixel = Color::Lerp(Color::Shade(0.32f), Color(pixel).WithAlpha(1), Color(pixel).A);
    return {size, size, std::move(pixels)};
}

TEST_F(IconsTest, EveryKeyRendersAndFillsItsFrame) {
    constexpr int Size = 128;
    Testing::ContactSheet items(15), structures(12);
    for (const std::string& key : IconModels::AllKeys()) {
        const auto pixels = IconStudio::Render(key, Size);
        ASSERT_TRUE(pixels) << key;
        // The model fills 86 %, and its outline adds a pixel on either side.
        EXPECT_NEAR(Extent(*pixels, Size, 128), 0.86f * Size + 2, 5) << key;
        EXPECT_GT(Extent(*pixels, Size, 8), Extent(*pixels, Size, 128)) << key << " has no shadow";
        (key[0] == 'i' ? items : structures).Add(key.substr(2), OnSlot(*pixels, Size));
    }
    items.Save("item_icons");
    structures.Save("structure_icons");
}

TEST_F(IconsTest, ARenderLeavesNoTraceInTheSceneOrInTheNextIcon) {
    Light* sun = Node::Create("Sun")->AddComponent<Light>(LightType::Directional);
    RenderSettings::Current().Sun = sun;
    RenderSettings::Current().Fog = true;
    const auto first = IconStudio::Render("i/Gear", 64);
    IconStudio::Render("s/Wall", 64);
    EXPECT_TRUE(first == IconStudio::Render("i/Gear", 64));
    EXPECT_EQ(Light::Running(), std::vector{sun});
    EXPECT_EQ(RenderSettings::Current().Sun.Get(), sun);
    EXPECT_TRUE(RenderSettings::Current().Fog);
}

TEST_F(IconsTest, TheQueueRendersOneIconAtATimeAndNeverRetriesAFailure) {
    for (const char* key : {"i/wood", "i/Wood", "i/Wood", "i/Stone"}) EXPECT_FALSE(Icons::Get(key).Ok());
    EXPECT_EQ(Icons::PendingCount(), 3);
    for (int i = 0; i < 3; ++i) Icons::Pump();
    EXPECT_FALSE(Icons::Get("i/wood").Ok());
    EXPECT_TRUE(Icons::Item(ItemId::Wood).Ok());
    EXPECT_EQ(Icons::PendingCount(), 1);
    Scene::Step(0.06f);
    Icons::Pump();
    EXPECT_TRUE(Icons::Item(ItemId::Stone).Ok());
}

// Each render is shot into the film and the target of the one before; nothing of another key may show in its picture.
TEST_F(IconsTest, AShotAtATimeMakesTheSamePictureAsARenderInOneIntoTheFilmItIsGivenAndTheStudiosTarget) {
    constexpr int Size = 192;
    const std::int64_t readBack = Square(IconStudio::ShotSide(Size)) * std::int64_t{sizeof(Color32)};
    // Bytes that two shots of a model whose meshes are made allocate: its nodes alone.
    constexpr std::int64_t KeptStudioShots = 1024;
    IconStudio::Film film;
    IconStudio::Studio studio;
    std::string_view previous;
    for (const std::string_view key : {"s/GableWall", "s/GableWall", "i/Gear"}) {
        const std::optional<IconStudio::Pixels> whole = IconStudio::Render(key, Size);
        const RenderTexture* given = studio.Target();
        IconStudio::StagedRender staged(std::string(key), Size, std::move(film));
        const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
        for (int shot = 0; shot < 2; ++shot) {
            EXPECT_TRUE(staged.WantsShot());
            staged.Shoot(studio);
        }
        const std::int64_t allocated = MemoryStats::BytesAllocatedByThisThread() - before;
        if (key == std::exchange(previous, key)) {
            EXPECT_LT(allocated, readBack) << "the shots read into the film of the render before";
            EXPECT_LT(allocated, KeptStudioShots) << "the studio's lights and camera are kept from shot to shot";
        }
        if (given) {
            EXPECT_EQ(studio.Target(), given) << "the shots are drawn into the studio's target";
        }
        EXPECT_FALSE(studio.Target()->HoldsBuffers()) << "its samples and depth are let go between shots";
        EXPECT_FALSE(staged.WantsShot());
        while (!staged.Done()) std::this_thread::yield();
        EXPECT_TRUE(staged.TakePicture() == whole) << key;
        film = staged.TakeFilm();
    }

    IconStudio::StagedRender noModel("i/wood", 64);
    noModel.Shoot(studio);
    EXPECT_TRUE(noModel.Done());
    EXPECT_FALSE(noModel.TakePicture());
}

// Counts the studio's shots in each frame.
class ShotCounter {
public:
    int Frame(bool busy = false) {
        Scene::Step(0.02f);
        return Pump(busy);
    }

    // Another pump at the same moment, as a frame that took no time.
    int Pump(bool busy = false) {
        _shots = 0;
        Icons::Pump(busy);
        return _shots;
    }

private:
    int _shots = 0;
    Subscription _begins = RenderPipeline::CameraBegins().Subscribe([this](Camera&) { ++_shots; });
};

TEST_F(IconsTest, IconsAskedForAheadTakeAShotAFrameAndOnlyWhileNoneWaitsToBeDrawn) {
    const std::vector<std::string> ahead{"i/Wood", "i/Stone", "i/wood", "i/Wood"};
    Icons::RenderAhead(ahead);
    EXPECT_EQ(Icons::AheadCount(), 4);
    ShotCounter counter;
    EXPECT_FALSE(Icons::Item(ItemId::Cloth).Ok());
    EXPECT_EQ(counter.Frame(), 2) << "the icon drawn on demand goes first, and nothing else in its frame";
    EXPECT_TRUE(Icons::Item(ItemId::Cloth).Ok());
    EXPECT_EQ(Icons::AheadCount(), 4);

    // The first shape is made on the pool, and shot once it is made.
    int shots = counter.Frame();
    for (int tries = 0; tries < 500 && shots == 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        shots = counter.Pump();
    }
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(Icons::Item(ItemId::Rope).Ok());
    EXPECT_EQ(counter.Frame(), 0) << "an icon waiting to be drawn holds back those rendered ahead, also while paced";
    EXPECT_EQ(counter.Frame(), 2);
    EXPECT_TRUE(Icons::Item(ItemId::Rope).Ok());

    EXPECT_EQ(counter.Frame(true), 0) << "a busy frame takes no share of the icons asked for ahead";
    Scene::Step(0.05f);
    EXPECT_FALSE(Icons::Item(ItemId::Stone).Ok());
    EXPECT_EQ(counter.Frame(true), 2) << "nor does it keep back an icon waiting to be drawn";

    int frames = 0;
    for (; Icons::AheadCount() > 0 && frames < 500; ++frames) {
        EXPECT_LE(counter.Frame(), Icons::AheadQueue::ShotsPerFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // For the darkroom on the pool.
    }
    EXPECT_EQ(Icons::AheadCount(), 0);
    EXPECT_GE(frames, 3) << "two shots and the darkroom's picture";
    EXPECT_TRUE(Icons::Item(ItemId::Wood).Ok());
    EXPECT_TRUE(Icons::Item(ItemId::Stone).Ok());
    EXPECT_FALSE(Icons::Get("i/wood").Ok());
    EXPECT_EQ(Icons::PendingCount(), 0) << "a key without a model is not tried again";
}

// The scene takes every node down as the game ends, the studio's too, while the studio and the queue are kept for the
// game that starts next.
TEST_F(IconsTest, AStudioKeptOverTheEndOfAGameBuildsItsStageAgainAndTheQueueFinishesItsIcons) {
    IconStudio::Studio studio;
    IconStudio::Pixels film;
    ASSERT_TRUE(IconStudio::Shoot("i/Gear", 64, IconStudio::Backdrop::Black, film, studio));
    Scene::Clear();
    EXPECT_EQ(studio.Target(), nullptr) << "its target went with its camera";
    EXPECT_TRUE(IconStudio::Shoot("i/Gear", 64, IconStudio::Backdrop::White, film, studio));
    EXPECT_NE(studio.Target(), nullptr);

    const std::vector<std::string> ahead{"i/Wood", "s/Wall"};
    Icons::RenderAhead(ahead);
    ShotCounter counter;
    int shots = 0;
    for (int tries = 0; tries < 500 && shots == 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // For the first shape, made on the pool.
        shots = counter.Frame();
    }
    ASSERT_EQ(shots, 1);
    Scene::Clear();  // Between the first icon's two shots.
    for (int frames = 0; Icons::AheadCount() > 0 && frames < 500; ++frames) {
        counter.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Icons::AheadCount(), 0);
    EXPECT_TRUE(Icons::Item(ItemId::Wood).Ok());
    EXPECT_TRUE(Icons::Get("s/Wall").Ok());
}

// A building piece's mesh is the largest part of its icon's model, and an item's code-built shape all of it: the queue
// of icons asked for ahead has them made on the pool, and the model built afterwards on the main thread takes them.
TEST_F(IconsTest, MeshesMadeOnThePoolAreTheOnesTheModelsTake) {
    // Bytes; the gable wall's mesh alone takes several times as much.
    constexpr std::int64_t MostForTheModel = 16 * 1024;
    EXPECT_FALSE(IconModels::HasMeshesToMakeAhead("i/Pistol")) << "a weapon comes from the weapons' own cache";
    Owned<Node>(IconModels::Build("s/Wall"));  // The walls' materials and pictures, made once for all of them.
    Owned<Node>(IconModels::Build("i/Rope"));  // The shapes' materials.
    for (const char* key : {"s/GableWall", "i/Gear"}) {
        ASSERT_TRUE(IconModels::HasMeshesToMakeAhead(key)) << key;
        const Job making([key] { IconModels::MakeMeshesAhead(key); });
        while (!making.IsDone()) std::this_thread::yield();  // Wait would run it here if no worker had begun it.
        const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
        const Owned<Node> model(IconModels::Build(key));
        EXPECT_LT(MemoryStats::BytesAllocatedByThisThread() - before, MostForTheModel) << key;
    }
    const std::shared_ptr<const IconModels::MadeShape> gear = IconModels::ShapesMadeAhead::Find(ItemId::Gear);
    ASSERT_TRUE(gear && gear->Built.Mesh);
    const Owned<Node> model(IconModels::Build("i/Gear"));
    EXPECT_EQ(model->GetComponentInChildren<MeshRenderer>()->GetMesh(), gear->Built.Mesh);
    IconModels::ForgetMeshesMadeAhead();
    EXPECT_FALSE(IconModels::ShapesMadeAhead::Find(ItemId::Gear));
}

TEST_F(IconsTest, AnAtlasServesTheIconsItLists) {
    Resources::Register<Texture>("Icons/ItemIcons", [] { return Texture::Create({.Width = 8, .Height = 4}); });
    Resources::RegisterText("Icons/ItemIcons",
                            [] { return "ostrel-icons 1 2 4 2\r\ni/Rope 0\r\ni/Tarp x\r\ni/Rope 6\r\n"; });
    EXPECT_EQ(Icons::Item(ItemId::Rope).Uv, Rect(0.5f, 0, 0.25f, 0.5f));
    EXPECT_FALSE(Icons::Item(ItemId::Tarp).Ok());
    for (const char* text :
         {"", "icons 1 2 4 2", "ostrel-icons 1 2 4", "ostrel-icons 1 2 0 2", "ostrel-icons 1 2  4 2"}) {
        EXPECT_FALSE(Icons::ParseLayout(text)) << text;
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
