/*
 * Keeps the wording of messages, titles and buttons in one place, so a change here reaches the
 * code that uses the constant. The texts are QLatin1String views of literals, which last as long
 * as the program and are not copied until a QString is made from them. None holds a place marker
 * such as %1, so a text can be shown as it stands.
 */
#pragma once

#include <QLatin1String>

namespace velmora {

/// The texts that the screens share.
struct Copy {
    // Latin-1 takes one byte for one character. A curly apostrophe typed into a UTF-8 source file
    // would come out as three wrong characters, so the texts keep to plain ASCII.
    static constexpr QLatin1String NEW_BUILD{"New update available"};
    static constexpr QLatin1String UPDATE_APP{
        "New version of 'VELMORA' available, please update before continuing"};
    static constexpr QLatin1String UPDATE_NOW{"Update Now"};
    static constexpr QLatin1String NO_CHECK_UPDATE{"Could not check for updates"};
    static constexpr QLatin1String NO_PREFERENCES{"Could not load app preferences"};
    static constexpr QLatin1String OK{"OK"};
    static constexpr QLatin1String EMPTY_FIELD{"Missing Field"};
    static constexpr QLatin1String MISSING_EMAIL{"Please enter your Email"};
    static constexpr QLatin1String MISSING_PASSWORD{"Please enter your Password"};
    static constexpr QLatin1String ARE_YOU_SURE{"Are you sure?"};
    static constexpr QLatin1String YES{"Yes"};
    static constexpr QLatin1String NO{"No"};
    static constexpr QLatin1String WARNING{"Warning"};
    static constexpr QLatin1String LOGOUT{"Logout"};
    static constexpr QLatin1String UPLOAD{"Upload"};
    static constexpr QLatin1String LATER{"Later"};
    static constexpr QLatin1String CONTACT_US{"Contact us"};
    static constexpr QLatin1String NO_PING_RESPONSE{"Cannot Connect to Server/Network"};
    static constexpr QLatin1String NO_PING_RESPONSE_TRY_LATER{
        "Please check your internet connection and try again."};
    static constexpr QLatin1String TRY_LATER{"Please check your internet connection and try again"};
    static constexpr QLatin1String SUCCESS{"Success"};
    // Kept apart from TIME_OUT, which is for a request that got no answer in time.
    static constexpr QLatin1String FAIL{"Request Failed"};
    static constexpr QLatin1String TIME_OUT{"Request Timed Out"};
    static constexpr QLatin1String TOKEN_EXPIRED{
        "Your session on this device has expired, please log in again"};
    static constexpr QLatin1String SEND_API_LOG{"Send API Log"};
    static constexpr QLatin1String SEND_API_LOG_ERROR{
        "Could not send Report, please check your email is working"};
    static constexpr QLatin1String NO_CREDITS{"No credits"};
    static constexpr QLatin1String ALL_CREDITS_USED{"You have no credits left to play the game"};
    // Asks a question, so it needs a choice of answers beside it, such as UPLOAD and LATER.
    static constexpr QLatin1String PREVIOUS_SCORE_NOT_UPLOADED{
        "Your previous game results have not yet been uploaded. Upload now?"};
    static constexpr QLatin1String SCORE_UPLOAD{"Upload Score"};
    static constexpr QLatin1String ANSWER_SUBMITTED{"Results submitted"};
    // Has to be shown before the module is left, while the user can still stay and keep the
    // answers.
    static constexpr QLatin1String QUIT_MODULE{"Any answered questions in this module will be lost"};
    static constexpr QLatin1String MODULE_ALREADY_COMPLETED{"You have already completed this module"};
    static constexpr QLatin1String MODULE_COMPLETED{"Module completed"};
    static constexpr QLatin1String NOT_AVAILABLE{"Not avaiable"};
    static constexpr QLatin1String LEARN_MODULE_NOT_AVAILABLE{"This module is no longer available"};
    static constexpr QLatin1String PASSWORD_RESET_SUCCESS{
        "An email has been sent with details on resetting your password"};
    // Speaks of the entered email, so it fits a request that was refused; PASSWORD_RESET_ERROR
    // fits one that could not be made.
    static constexpr QLatin1String PASSWORD_RESET_FAIL{
        "Could not setup/reset a password with the entered email"};
    static constexpr QLatin1String PASSWORD_RESET_ERROR{
        "Could not request a password reset, please try again later or contact us"};
    static constexpr QLatin1String NO_BRAND_ASSIGNED{
        "No Brand is assigned to this user, please contact us for support"};
    static constexpr QLatin1String UNEXPECTED_REPLY{"The server sent an unexpected reply"};
    static constexpr QLatin1String REPORT{"Report"};
};

} // namespace velmora
