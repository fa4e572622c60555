// The program icon's pictures are its SVG drawn at each size, every size there, and every window shows
// the one icon.

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>

#include "app/forms.h"
#include "building_window/building_window.h"
#include "data_window/form_dados.h"
#include "platform/program_icon.h"
#include "support/forms_fixture.h"

namespace {

// The largest difference of one colour channel between two pictures of one size.
int LargestDifference(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

}  // namespace

TEST(ProgramIcon, EachPictureIsTheSvgDrawnAtItsSize) {
    for (const int size : kProgramIconSizes) {
        const QImage picture(QStringLiteral(":/figures/mainicon-%1.png").arg(size));
        ASSERT_EQ(picture.size(), QSize(size, size)) << size << ": run `make icons`";
        EXPECT_LE(LargestDifference(picture, DrawProgramIcon(size)), 2) << size << ": run `make icons`";
        EXPECT_TRUE(ProgramIcon().availableSizes().contains(QSize(size, size))) << size;
    }
}

TEST(ProgramIcon, EveryWindowShowsIt) {
    EnsureForms();
    EXPECT_EQ(FormDados->windowIcon().cacheKey(), ProgramIcon().cacheKey());
    EXPECT_EQ(FormObra->windowIcon().cacheKey(), ProgramIcon().cacheKey());
}
