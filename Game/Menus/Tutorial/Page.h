#pragma once

#include "Core/Base/Result.h"

#include <memory>
#include <string>
#include <vector>

class TutorialDialog;

/// The tutorial of the upgrade shop; a level's is its index + 1.
constexpr int kBonusTutorial = 0;

/// One page of a tutorial.
class Page {
public:
    static bool IsLevelTutorial(int type);
    /// A type that is no level's gets the bonus page.
    static std::vector<std::unique_ptr<Page>> MakePages(int type);

    virtual ~Page() = default;

    virtual LFResultEnum Enter(TutorialDialog& dialog) const;
    virtual void Update(TutorialDialog& /*dialog*/) const {}
    /// Called when the player goes on: by default it records the tutorial as done and hides the dialog.
    virtual LFResultEnum Finish(TutorialDialog& dialog) const;

    std::u16string GetTitle() const { return mTitle; }

protected:
    Page(int type, int index);

private:
    int mType;
    int mIndex;
    std::u16string mTitle;
};

class FirstPage final : public Page {
public:
    explicit FirstPage(int type) : Page(type, 0) {}

    LFResultEnum Finish(TutorialDialog& /*dialog*/) const override { return LFResultEnum::Ok; }
};

class SecondPage final : public Page {
public:
    explicit SecondPage(int type) : Page(type, 1) {}
};

class SinglePage final : public Page {
public:
    explicit SinglePage(int type) : Page(type, 0) {}
};

class BonusPage final : public Page {
public:
    BonusPage() : Page(kBonusTutorial, 0) {}

    LFResultEnum Enter(TutorialDialog& dialog) const override;
};
