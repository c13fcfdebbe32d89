#include "Game/Level/Hud/ScorePanel.h"

#include "Core/Base/StringFormat.h"
#include "Game/Services.h"

std::u16string FormatScore(int score) {
    constexpr int kGroup = 1000;
    return score < kGroup ? base::Format(u"%d", score)
                          : base::Format(u"%s %03d", FormatScore(score / kGroup), score % kGroup);
}

LFResultEnum ScorePanel::Init(file::ImageContainer& layout) {
    LF_TRY(LayerFactory::CreateImage(layout, u"time_score/score_back", this, mBackground));
    LF_TRY(LayerFactory::CreateText(layout, u"time_score/score", u"", this, mText));
    mText->SetFont(Services().fonts->medium);
    ShowTotal();
    return LFResultEnum::Ok;
}

void ScorePanel::Add(int points) {
    constexpr int kHighestScore = 999'999'999;
    mTotal += std::min(points, kHighestScore - mTotal);
    ShowTotal();
}

void ScorePanel::ShowTotal() {
    mText->SetText(FormatScore(mTotal));
    LayerFactory::CenterText(*mText, mText.info.rect);
    mText->SnapToPixels();
}
