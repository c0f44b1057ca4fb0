// The file messages of the document, joined from the file name and a fixed piece.
#include "store/file_failure.h"

#include <cerrno>

#include "text/cp932.h"

namespace ledgora {

// Sorts errno values into a few kinds of failure and builds the Japanese texts for them and for
// the other outcomes of opening and saving. An error passes through FileFailureFromErrno first,
// then FileFailureMessage, whose sentence SaveFailedMessage can put under its general line. File
// names are joined in as given, without conversion, so they must already be in the encoding that
// the _j literals produce.
FileFailure FileFailureFromErrno(int error) {
    switch (error) {
        case 0:
            return FileFailure::None;
        case ENOENT:
            return FileFailure::NotFound;
        case ENAMETOOLONG:
        case ENOTDIR:
        case EINVAL:
        case ELOOP:
        // ReadBookFile passes EISDIR for a directory and EINVAL for other things that are not
        // regular files, so both are told as a bad path.
        case EISDIR:
            return FileFailure::BadPath;
        case EACCES:
        case EPERM:
        case EROFS:
            return FileFailure::AccessDenied;
        case EWOULDBLOCK:
        case EBUSY:
        case ETXTBSY:
            return FileFailure::SharingViolation;
        case ENOSPC:
        // An exhausted quota or a file over the size limit counts as a full disk too, even if the
        // disk has room.
        case EDQUOT:
        case EFBIG:
            return FileFailure::DiskFull;
        default:
            return FileFailure::Unknown;
    }
}

std::string FileFailureMessage(FileFailure failure, const std::string& fileName) {
    switch (failure) {
        case FileFailure::NotFound:
            return fileName + " が見つかりませんでした。"_j;
        case FileFailure::BadPath:
            return fileName + " には無効なﾊﾟｽが含まれています。"_j;
        case FileFailure::AccessDenied:
            return fileName + " へのｱｸｾｽは拒否されました。"_j;
        case FileFailure::SharingViolation:
            return fileName + " へのｱｸｾｽ中に共有違反が発生しました。"_j;
        case FileFailure::DiskFull:
            return fileName + " へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。"_j;
        // None has no text of its own and gets the unknown-error sentence, so callers must check
        // for success first. Without a default label, compilers can warn when a new enumerator is
        // left out.
        case FileFailure::None:
        case FileFailure::Unknown:
            break;
    }
    return fileName + " へのｱｸｾｽ中に不明なｴﾗｰが発生しました。"_j;
}

const std::string& FormatErrorMessage() {
    return "予期しないﾌｧｲﾙ形式です。"_j;
}
const std::string& SaveFailedMessage() {
    return "ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。"_j;
}

std::string SaveFailedMessage(FileFailure failure, const std::string& fileName) {
    return SaveFailedMessage() + "\n" + FileFailureMessage(failure, fileName);
}

// Not a failure text: it says the file was saved but its write to disk could not be confirmed.
std::string FolderNotSyncedMessage(const std::string& fileName) {
    return fileName +
           " を保存しましたが、ﾃﾞｨｽｸへの書き込みを確認できませんでした。停電などで失われることがあります。"_j;
}

std::string ChangedOnDiskQuestion(const std::string& fileName) {
    return fileName + " は他のプログラムによって変更されています。上書きしますか？"_j;
}

std::string ReadOnlySaveMessage(const std::string& fileName) {
    return fileName +
           " は読み取り専用で開いているため、上書き保存できません。別の名前で保存してください。"_j;
}

// The count appears as plain decimal digits, so 12 bytes reads as 12バイト.
std::string TrailingBytesMessage(const std::string& fileName, std::uint64_t bytes) {
    return fileName + " のデータの後に"_j + std::to_string(bytes) +
           "バイトが続いています。この部分は保存されません。最初の上書き保存の前に、元のファイルをバックアップとして残します。"_j;
}

std::string OriginalKeptMessage(const std::string& copyName) {
    return "元のファイルを "_j + copyName + " として残しました。"_j;
}

// Names the document, which was left unsaved, whereas OriginalKeptMessage takes the name of the
// copy.
std::string OriginalNotKeptMessage(const std::string& fileName) {
    return "元のファイルをバックアップとして残せなかったため、"_j + fileName +
           " を保存しませんでした。"_j;
}

}  // namespace ledgora
