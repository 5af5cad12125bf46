/*
 * Names the HTTP status codes that the backend answers with, so that its parts share one set.
 */
#pragma once

namespace wk::backend {

inline constexpr int kOk = 200;
inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kForbidden = 403;
inline constexpr int kNotFound = 404;
inline constexpr int kTooLarge = 413;
inline constexpr int kUnprocessable = 422;
inline constexpr int kServerError = 500;

}  // namespace wk::backend
