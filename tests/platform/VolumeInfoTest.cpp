/*
 * Checks the lookup of a device's mount source, its file system UUID and a folder's case
 * sensitivity, using a mount table written in the test and temporary folders.
 */
#include "platform/VolumeInfo.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(VolumeInfoTest, TheMountTableGivesTheSourceOfADevice) {
    // Optional fields such as shared:40 and master:2 vary in number, so the source has to be found
    // after the lone dash. \040 is an octal escape for a space: 8:17 gives "/dev/disk one".
    const QByteArray mountInfo =
        "22 1 0:21 / /sys rw,relatime - sysfs sysfs rw\n"
        "27 1 254:0 / / rw,relatime shared:1 - ext4 /dev/vda rw\n"
        "90 27 0:52 /@home /home rw,relatime shared:40 master:2 - btrfs /dev/sda2 rw,ssd\n"
        "91 27 8:17 / /media/Mon\\040Disque rw - vfat /dev/disk\\040one rw\n";
    EXPECT_EQ(mountSourceForDevice(mountInfo, 254, 0), QStringLiteral("/dev/vda"));
    EXPECT_EQ(mountSourceForDevice(mountInfo, 0, 52), QStringLiteral("/dev/sda2"));
    EXPECT_EQ(mountSourceForDevice(mountInfo, 8, 17), QStringLiteral("/dev/disk one"));
    EXPECT_EQ(mountSourceForDevice(mountInfo, 8, 1), std::nullopt);
    EXPECT_EQ(mountSourceForDevice("27 1 254:0 / / rw no separator\n", 254, 0), std::nullopt);
}

TEST(VolumeInfoTest, DevicesWithoutAUuidHaveNone) {
    // The folder is empty, so no entry in it can lead to the device.
    QTemporaryDir byUuid;
    EXPECT_EQ(fileSystemUuid(0x12345, byUuid.path(), byUuid.filePath(QStringLiteral("none"))),
              std::nullopt);
}

TEST(VolumeInfoTest, CaseSensitivityIsUnknownForAnAbsentPath) {
    QTemporaryDir folder;
    EXPECT_TRUE(supportsCaseSensitiveNames(folder.path()).has_value());
    EXPECT_EQ(supportsCaseSensitiveNames(folder.filePath(QStringLiteral("absent"))), std::nullopt);
}

} // namespace
} // namespace vistrel
