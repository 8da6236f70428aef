// Runs first in the node build (linked with --pre-js). The toolchain's loader would fetch() the
// .wasm by its file path, which node's fetch refuses; hand it the file's bytes instead.
Module['wasmBinary'] = require('fs').readFileSync(require('path').join(__dirname, 'quorvik.wasm'));
