// Writes a reproducible tree shaped like a web site: about 5,000 files in 400 folders, most
// of 1 to 40 KB, 200 images of 50 to 500 KB and a few archives of 20 to 50 MB. The same seed
// gives the same names, sizes and bytes on every machine.
//
//   site_tree_generator DIR [SEED]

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

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIR [SEED]\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    std::mt19937_64 random(argc > 2 ? std::stoull(argv[2]) : 20260101);
    fs::remove_all(root);
    fs::create_directories(root);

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
