import logoSvg from './logo.svg?raw';

/** The Orvane logo as a data: address, so it shows without a separate request. */
export const LOGO_DATA_URI = `data:image/svg+xml,${encodeURIComponent(logoSvg)}`;
