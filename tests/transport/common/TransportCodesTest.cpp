/*
 * Checks how raw libcurl results and SFTP status codes become the program's own categories:
 * transport failure, credential refusal and file system failure. A small error class answers
 * purely from a libcurl code, which lets the tests check the mapping functions directly and again
 * through the general classifiers, with the error bare or nested inside others. A code without a
 * category yields an empty optional, not a default kind.
 */
#include "transport/common/TransportCodes.h"

#include "model/ErrorFixtures.h"
#include "model/ErrorMessages.h"
#include "transport/common/TransportErrorTexts.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace vistrel::testing;
using Kind = TransportFailureKind;

// Answers as the FTP family answers for a failed command: the libcurl result decides.
class CommandFailure final : public Error {
public:
    explicit CommandFailure(int curlCode)
        : m_code(curlCode) {}
    // Uses the same message function as userMessage, fixed to French, so both give one text for a
    // given code.
    QString description() const override {
        return ftpCommandFailureMessage(m_code, AppLanguage::french);
    }
    std::optional<QString> userMessage(bool, AppLanguage language,
                                       const TranslationTables& tables) const override {
        return ftpCommandFailureMessage(m_code, language, tables);
    }
    std::optional<TransportFailureKind> transportFailureKind() const override {
        return transportFailureKindOfCurlResult(m_code);
    }
    // The flag is ignored: the evidence depends on the code alone.
    CredentialEvidence credentialEvidence(bool) const override {
        return credentialEvidenceOfCurlResult(m_code);
    }

private:
    int m_code;
};

TEST(TransportCodesTest, CurlResultsByCode) {
    // An empty result means the code is no transport failure. 67 belongs here because a refused
    // login is reported as credential evidence instead, and 60 and 35 because a TLS failure is not
    // counted as a lost or refused connection.
    const std::pair<int, std::optional<Kind>> cases[] = {
        {6, Kind::hostNotFound},    {7, Kind::connectionRefused}, {18, Kind::connectionLost},
        {52, Kind::connectionLost}, {55, Kind::connectionLost},   {56, Kind::connectionLost},
        {28, Kind::timedOut},       {67, std::nullopt},           {9, std::nullopt},
        {60, std::nullopt},         {35, std::nullopt},
    };
    for (const auto& [code, kind] : cases) {
        // The direct mapping is checked first, so if only the second check fails, the fault lies
        // in walking the chain and not in the table.
        EXPECT_EQ(transportFailureKindOfCurlResult(code), kind) << code;
        // A family that keeps the code is classified by it, wherever it stands in the chain.
        EXPECT_EQ(classifyTransportError(nested(3, errorPtr<CommandFailure>(code))), kind) << code;
    }
}

// A false refusal would blame a password that is correct, so evidence is tested both ways: 67
// refuses, and the other codes positively answer notRefused.
TEST(TransportCodesTest, OnlyARefusedLoginRefusesTheCredentials) {
    EXPECT_EQ(credentialEvidenceOfCurlResult(curlResult::loginDenied), CredentialEvidence::refused);
    // The refusal must still be found when the error is wrapped in others.
    EXPECT_TRUE(isAuthenticationFailure(nested(2, errorPtr<CommandFailure>(67))));
    // Any other failed command settles the question, whatever lies deeper.
    for (int code : {6, 9, 28, 60, 550}) {
        // 550 is an FTP reply code and not a libcurl result, yet it must get the same answer as
        // the rest.
        EXPECT_EQ(credentialEvidenceOfCurlResult(code), CredentialEvidence::notRefused) << code;
        EXPECT_FALSE(isAuthenticationFailure(std::make_exception_ptr(CommandFailure(code))))
            << code;
    }
    // The FTP command's own text speaks before the general credentials message.
    EXPECT_EQ(userFacingErrorMessage(errorPtr<CommandFailure>(67), RemoteProtocol::ftp,
                                     OperationContext::connection, AppLanguage::french,
                                     TranslationTables::bundled()),
              QStringLiteral("L’identifiant ou le mot de passe FTP a été refusé par le serveur."));
}

TEST(TransportCodesTest, SftpStatusesByCodeAndAFullDiskByTheServersWords) {
    // These two statuses are the only ones that count as a transport failure; both mean that the
    // connection is gone.
    EXPECT_EQ(transportFailureKindOfSftpStatus(sftpStatus::noConnection), Kind::connectionLost);
    EXPECT_EQ(transportFailureKindOfSftpStatus(sftpStatus::connectionLost), Kind::connectionLost);
    // The list skips 6 and 7, the two connection statuses checked above. The others answer for one
    // request on a working connection, so they must not be taken for a lost one.
    for (int status : {1, 2, 3, 4, 5, 8})
        EXPECT_EQ(transportFailureKindOfSftpStatus(status), std::nullopt) << status;

    // The message matters only with the general failure status. There the phrase is found inside a
    // longer text and in any case: "write: NO SPACE LEFT" gives noSpace. The same words with
    // badMessage give nothing, and noSuchFile is decided by its status with an empty message.
    const struct {
        int status;
        const char* message;
        std::optional<FileSystemFailure> failure;
    } cases[] = {
        {sftpStatus::noSuchFile, "", FileSystemFailure::notFound},
        {sftpStatus::permissionDenied, "", FileSystemFailure::accessDenied},
        {sftpStatus::failure, "No space left on device", FileSystemFailure::noSpace},
        {sftpStatus::failure, "write: NO SPACE LEFT", FileSystemFailure::noSpace},
        {sftpStatus::failure, "Failure", std::nullopt},
        // The words count only where the status leaves nothing else to go by.
        {sftpStatus::failure, "Permission denied", std::nullopt},
        {sftpStatus::badMessage, "No space left on device", std::nullopt},
        {sftpStatus::operationUnsupported, "No space left on device", std::nullopt},
        {sftpStatus::endOfFile, "", std::nullopt},
    };
    // Status and message are both printed on failure, since several rows share the same status.
    for (const auto& c : cases)
        EXPECT_EQ(fileSystemFailureOfSftpStatus(c.status, QString::fromUtf8(c.message)), c.failure)
            << c.status << ' ' << c.message;
}

} // namespace
} // namespace vistrel
