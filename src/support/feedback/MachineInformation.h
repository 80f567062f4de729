#pragma once

#include <QString>

namespace vistrel {

// The machine's model for the feedback report: the firmware's product name, else the device
// tree's model, else "Linux". Only these two names are read, never a serial number.
QString currentMacModel();
// The same rule over given files, for tests; each is read up to 256 bytes.
QString machineModelFrom(const QString& productNameFile, const QString& deviceTreeModelFile);

// The distribution's version as the system gives it ("12" on Debian 12).
QString currentMacOSVersion();

// The processor architecture this copy was built for ("x86_64", "arm64", …), which the
// report and its preview both show.
QString buildArchitecture();

} // namespace vistrel
