// Writes a gzip and a brotli copy beside each file named (FILE.gz, FILE.br), both at
// their strongest, for a static web server that hands a browser the copy it accepts.
// Prints each file's size raw, as gzip and as brotli, and the sums.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const sums = [0, 0, 0];
const row = (name, sizes) => console.log(`${name.padEnd(19)} ${sizes.map((n) => String(n).padStart(8)).join(' ')}`);
console.log(`${''.padEnd(19)} ${['bytes', 'gzip', 'brotli'].map((h) => h.padStart(8)).join(' ')}`);
for (const file of process.argv.slice(2)) {
  const raw = fs.readFileSync(file);
  const gzip = zlib.gzipSync(raw, { level: 9 });
  const brotli = zlib.brotliCompressSync(raw, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: raw.length,
    },
  });
  fs.writeFileSync(`${file}.gz`, gzip);
  fs.writeFileSync(`${file}.br`, brotli);
  const sizes = [raw.length, gzip.length, brotli.length];
  sizes.forEach((n, i) => { sums[i] += n; });
  row(path.basename(file), sizes);
}
row('together', sums);
