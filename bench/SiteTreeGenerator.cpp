// Writes a reproducible tree shaped like a web site: about 5,000 files in 400 folders, most
// of 1 to 40 KB, 200 images of 50 to 500 KB and a few archives of 20 to 50 MB. The same seed
// gives the same names, sizes and bytes on every machine.
//
// With --scale N it writes instead N small files of 200 to 2,000 bytes, the shape of a site
// with uploads and dependencies: top folders of 37 subfolders each, every folder holding
// about 200 files and none more than a few hundred entries.
//
//   site_tree_generator [--scale N] DIR [SEED]

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void writeRandomFile(const fs::path& path, std::uint64_t size, std::mt19937_64& random) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::vector<std::uint64_t> block(8192);
    while (size > 0) {
        for (auto& word : block)
            word = random();
        const std::uint64_t chunk = std::min<std::uint64_t>(size, block.size() * 8);
        out.write(reinterpret_cast<const char*>(block.data()), std::streamsize(chunk));
        size -= chunk;
    }
}

// 100,000 files land in 500 leaf folders of 200 files under 14 top folders; a smaller or
// larger N keeps 200 files a folder, so only the number of folders changes.
int writeScaleTree(const fs::path& root, std::uint64_t count, std::mt19937_64& random) {
    constexpr std::uint64_t filesPerFolder = 200;
    constexpr std::uint64_t foldersPerTop = 37;
    const std::uint64_t leafFolders =
        std::max<std::uint64_t>(1, (count + filesPerFolder - 1) / filesPerFolder);
    const char* kinds[] = {".php", ".js", ".css", ".json", ".html", ".txt", ".svg", ".md"};
    std::uniform_int_distribution<std::uint64_t> size(200, 2000);
    std::uint64_t total = 0;
    std::uint64_t written = 0;
    for (std::uint64_t leaf = 0; leaf < leafFolders; ++leaf) {
        const fs::path folder = root / ("pkg" + std::to_string(leaf / foldersPerTop)) /
                                ("m" + std::to_string(leaf % foldersPerTop));
        fs::create_directories(folder);
        for (std::uint64_t i = 0; i < filesPerFolder && written < count; ++i, ++written) {
            const std::uint64_t bytes = size(random);
            writeRandomFile(folder / ("f" + std::to_string(i) + kinds[random() % std::size(kinds)]),
                            bytes, random);
            total += bytes;
        }
    }
    std::printf("%s: %llu files in %llu folders, %.1f MB\n", root.c_str(),
                static_cast<unsigned long long>(count),
                static_cast<unsigned long long>(leafFolders), double(total) / 1e6);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t scale = 0;
    int first = 1;
    if (argc > 2 && std::string(argv[1]) == "--scale") {
        scale = std::stoull(argv[2]);
        first = 3;
    }
    if (argc <= first || (first == 3 && scale == 0)) {
        std::fprintf(stderr, "usage: %s [--scale N] DIR [SEED]\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[first];
    std::mt19937_64 random(argc > first + 1 ? std::stoull(argv[first + 1]) : 20260101);
    fs::remove_all(root);
    fs::create_directories(root);
    if (scale > 0)
        return writeScaleTree(root, scale, random);

    const char* sections[] = {"assets", "blog", "docs", "products", "wp-content", "lib"};
    std::vector<fs::path> folders;
    for (int i = 0; i < 400; ++i) {
        fs::path folder = root;
        if (!folders.empty() && random() % 4 != 0)
            folder = folders[random() % folders.size()];
        else
            folder /= sections[random() % std::size(sections)];
        std::string folderName = "d";
        folderName += std::to_string(i);
        folder /= folderName;
        fs::create_directories(folder);
        folders.push_back(folder);
    }

    const char* pageKinds[] = {".html", ".css", ".js", ".php", ".json", ".svg"};
    std::uniform_int_distribution<std::uint64_t> pageSize(1024, 40 * 1024);
    std::uniform_int_distribution<std::uint64_t> imageSize(50 * 1024, 500 * 1024);
    std::uniform_int_distribution<std::uint64_t> archiveSize(20ull << 20, 50ull << 20);
    std::uint64_t total = 0;
    for (int i = 0; i < 5000; ++i) {
        const fs::path& folder = folders[random() % folders.size()];
        std::uint64_t size;
        std::string name = "f";
        name += std::to_string(i);
        if (i < 4) {
            size = archiveSize(random);
            name += ".zip";
        } else if (i < 204) {
            size = imageSize(random);
            name += ".jpg";
        } else {
            size = pageSize(random);
            name += pageKinds[random() % std::size(pageKinds)];
        }
        writeRandomFile(folder / name, size, random);
        total += size;
    }
    std::printf("%s: 5000 files in 400 folders, %.1f MB\n", root.c_str(), double(total) / 1e6);
    return 0;
}
