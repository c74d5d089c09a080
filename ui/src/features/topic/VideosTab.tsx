import { useEffect, useState } from 'react';
import { Clock, ExternalLink, LoaderCircle, Play, Search, Video, X } from 'lucide-react';
import { Button } from '@/components/ui/Button';
import { getTopicVideos } from '@/lib/bridge/commands';
import { useLatestLoad } from '@/lib/late-replies';
import { asList } from '@/lib/reply';
import type { TopicVideo } from '@/lib/types';
import { VIDEO_TEXT } from './texts';
import { filterCards, playerUrl, searchUrl, thumbnailUrl, videoCards, type VideoEntry } from './videos';

/** The topic's stored videos, then the curated ones for its name. */
export function VideosTab({ subject, topic, classLevel }: { subject: string; topic: string; classLevel: string }) {
  const [stored, setStored] = useState<TopicVideo[]>([]);
  const [loading, setLoading] = useState(true);
  const [playing, setPlaying] = useState<string | null>(null);
  const [query, setQuery] = useState('');
  const begin = useLatestLoad();

  useEffect(() => {
    const current = begin();
    setLoading(true);
    setStored([]);
    getTopicVideos(subject, topic)
      .then(
        (list) => current() && setStored(asList<TopicVideo>(list).filter(Boolean)),
        (error) => console.error(VIDEO_TEXT.loadFailed, error),
      )
      .finally(() => current() && setLoading(false));
  }, [begin, subject, topic]);

  if (loading) {
    return (
      <div className="flex flex-col items-center gap-3 rounded-2xl bg-white py-12 text-text-secondary shadow-card">
        <LoaderCircle size={28} className="animate-spin text-primary" />
        <p>{VIDEO_TEXT.loading}</p>
      </div>
    );
  }

  const cards = videoCards(stored, topic);
  const shown = filterCards(cards, query);

  return (
    <div className="space-y-5">
      {playing && (
        <div className="space-y-2">
          <div className="aspect-video overflow-hidden rounded-2xl bg-black">
            <iframe
              src={playerUrl(playing)}
              title={VIDEO_TEXT.player}
              allow="accelerometer; autoplay; clipboard-write; encrypted-media; gyroscope; picture-in-picture"
              allowFullScreen
              className="size-full"
            />
          </div>
          <Button variant="ghost" size="sm" onClick={() => setPlaying(null)}>
            <X size={16} />
            {VIDEO_TEXT.close}
          </Button>
        </div>
      )}

      {cards.length > 3 && (
        <label className="flex items-center gap-2 rounded-xl border border-border bg-white px-4 py-2.5 focus-within:border-primary">
          <Search size={18} className="text-text-muted" />
          <input
            value={query}
            onChange={(e) => setQuery(e.target.value)}
            placeholder={VIDEO_TEXT.search}
            aria-label={VIDEO_TEXT.search}
            className="min-w-0 flex-1 outline-none"
          />
        </label>
      )}

      {shown.length === 0 ? (
        <div className="flex flex-col items-center gap-3 rounded-2xl bg-white px-6 py-12 text-center shadow-card">
          <Video size={40} className="text-text-muted" />
          <h2 className="text-xl font-semibold">{VIDEO_TEXT.noneHeading}</h2>
          <p className="max-w-md text-text-secondary">
            {VIDEO_TEXT.noneBefore}
            <strong className="text-text-primary">{topic}</strong>
            {VIDEO_TEXT.noneAfter}
          </p>
        </div>
      ) : (
        <ul className="grid gap-5 md:grid-cols-2">
          {shown.map((card) => (
            <li key={`${card.source}-${card.id}`}>
              <VideoCard card={card} onPlay={() => card.youtubeId && setPlaying(card.youtubeId)} />
            </li>
          ))}
        </ul>
      )}

      <div className="flex justify-center">
        <a
          href={searchUrl(topic, subject, classLevel)}
          target="_blank"
          rel="noopener noreferrer"
          className="inline-flex items-center gap-2 font-medium text-primary hover:underline"
        >
          {VIDEO_TEXT.searchLink}
          <ExternalLink size={16} />
        </a>
      </div>
    </div>
  );
}

function VideoCard({ card, onPlay }: { card: VideoEntry; onPlay: () => void }) {
  // Inside the window the policy refuses outside images: the thumbnail then hides and leaves the grey box.
  const [thumbnail, setThumbnail] = useState(card.youtubeId !== '');
  return (
    <button
      type="button"
      onClick={onPlay}
      className="group w-full overflow-hidden rounded-2xl bg-white text-left shadow-card transition-shadow hover:shadow-lg"
    >
      <div className="relative aspect-video bg-gray-200">
        {thumbnail && (
          <img
            src={thumbnailUrl(card.youtubeId)}
            alt={card.title}
            onError={() => setThumbnail(false)}
            className="absolute inset-0 size-full object-cover"
          />
        )}
        <div className="absolute inset-0 flex items-center justify-center bg-black/30 transition-colors group-hover:bg-black/45">
          <span className="flex size-14 items-center justify-center rounded-full bg-white/90 text-primary shadow-lg transition-transform group-hover:scale-110">
            <Play size={24} className="ml-1" />
          </span>
        </div>
        {card.duration && (
          <span className="absolute right-2 bottom-2 flex items-center gap-1 rounded-md bg-black/75 px-2 py-0.5 text-xs font-medium text-white">
            <Clock size={12} />
            {card.duration}
          </span>
        )}
      </div>
      <div className="p-4">
        <p className="line-clamp-2 font-semibold text-text-primary">{card.title}</p>
        {card.description && <p className="truncate text-sm text-text-muted">{card.description}</p>}
      </div>
    </button>
  );
}
