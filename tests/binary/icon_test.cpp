// The program's icon as Windows reads it from lorvane.exe: the icon holds the
// sizes 16, 32, 48, 64, 128 and 256 pixels; each image decodes (those from
// 48 px up are stored as PNG) to its own size in 32-bit colour with an
// alpha channel, and is neither blank nor solid; and loading the icon at each
// size finds that size.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

#pragma pack(push, 2)
struct TGroupIconEntry {
    BYTE Width, Height, Colors, Reserved;
    WORD Planes, BitCount;
    DWORD Bytes;
    WORD Id;
};
struct TGroupIconHeader {
    WORD Reserved, Type, Count;
};
#pragma pack(pop)

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

class IconTest : public ::testing::Test {
protected:
    void SetUp() override {
        module_ = LoadLibraryExW(LORVANE_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr) << "cannot open " << LORVANE_EXE;
    }
    void TearDown() override {
        if (module_) FreeLibrary(module_);
    }

    const BYTE* Resource(const wchar_t* name, const wchar_t* type, DWORD& bytes) const {
        HRSRC found = FindResourceW(module_, name, type);
        if (!found) return nullptr;
        bytes = SizeofResource(module_, found);
        return static_cast<const BYTE*>(LockResource(LoadResource(module_, found)));
    }

    HMODULE module_ = nullptr;
};

// Alpha values of the icon's colour image, row by row.
std::vector<BYTE> AlphaOf(HICON icon, int& width, int& height) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) return {};
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    width = bitmap.bmWidth;
    height = bitmap.bmHeight;
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<DWORD> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, info.hbmColor, 0, static_cast<UINT>(height), pixels.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    std::vector<BYTE> alpha;
    for (DWORD pixel : pixels) alpha.push_back(static_cast<BYTE>(pixel >> 24));
    return alpha;
}

TEST_F(IconTest, EveryStoredImageDecodesAtItsSizeWithAlpha) {
    DWORD bytes = 0;
    const BYTE* group = Resource(L"MAINICON", MAKEINTRESOURCEW(14), bytes);  // RT_GROUP_ICON
    ASSERT_NE(group, nullptr);
    const auto& header = *reinterpret_cast<const TGroupIconHeader*>(group);
    const auto* entries = reinterpret_cast<const TGroupIconEntry*>(group + sizeof header);
    std::set<int> sizes;
    for (int i = 0; i < header.Count; ++i) {
        const TGroupIconEntry& entry = entries[i];
        const int size = entry.Width ? entry.Width : 256;
        sizes.insert(size);
        SCOPED_TRACE(testing::Message() << size << " px");
        EXPECT_EQ(entry.BitCount, 32);
        DWORD imageBytes = 0;
        const BYTE* image = Resource(MAKEINTRESOURCEW(entry.Id), MAKEINTRESOURCEW(3), imageBytes);  // RT_ICON
        ASSERT_NE(image, nullptr);
        HICON icon =
            CreateIconFromResourceEx(const_cast<BYTE*>(image), imageBytes, TRUE, 0x00030000, 0, 0, LR_DEFAULTCOLOR);
        ASSERT_NE(icon, nullptr) << "the image does not decode";
        int width = 0, height = 0;
        const std::vector<BYTE> alpha = AlphaOf(icon, width, height);
        DestroyIcon(icon);
        EXPECT_EQ(width, size);
        EXPECT_EQ(height, size);
        size_t opaque = 0, clear = 0;
        for (BYTE a : alpha) {
            opaque += a == 255;
            clear += a == 0;
        }
        EXPECT_GT(opaque, alpha.size() / 4) << "mostly transparent: no picture, or no alpha channel";
        EXPECT_GT(clear, 0u) << "no transparent pixel: the alpha channel is lost";
    }
    EXPECT_EQ(sizes, std::set<int>(std::begin(kSizes), std::end(kSizes)));
}

TEST_F(IconTest, LoadingAtEachSizeFindsThatSize) {
    for (int size : kSizes) {
        SCOPED_TRACE(testing::Message() << size << " px");
        HICON icon = static_cast<HICON>(LoadImageW(module_, L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
        ASSERT_NE(icon, nullptr);
        int width = 0, height = 0;
        EXPECT_FALSE(AlphaOf(icon, width, height).empty());
        DestroyIcon(icon);
        EXPECT_EQ(width, size);
        EXPECT_EQ(height, size);
    }
}

}  // namespace
